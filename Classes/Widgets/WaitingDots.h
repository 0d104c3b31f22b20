#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Sprite.h"

#include <array>

namespace tilewander {

/// Three dots that appear one by one and vanish together.
class WaitingDots {
public:
    static constexpr float tickInterval = 0.2f;

    /// Adds the dots, hidden, to `parent`: the first at `first` and each next one `step` further right.
    void addTo(Node& parent, const std::string& picture, Point first, float step);
    /// The word "loading" with the dots after it.
    Sprite* createCaption();
    void tick();

private:
    std::array<Node*, 3> dots_{};
    std::size_t tick_ = 0;
};

} // namespace tilewander
