#pragma once

#include "Widgets/WaitingDots.h"

// The two things that the loading scene can show.
namespace tilewander {

/// A random pet beside the word "loading", and a tip, on black.
class WaitingPicture : public Node {
public:
    WaitingPicture();

private:
    void tick() { dots_.tick(); }

    WaitingDots dots_;
};

/// The game's title, and a line of letters that a wave runs through.
class SplashPicture : public Node {
public:
    SplashPicture();

private:
    Node* createLoadingLine();
    void tick();

    WaitingDots dots_;
    std::array<Node*, 7> letters_{};
    std::size_t waveIndex_ = 0;
};

} // namespace tilewander
