#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

struct MovementData;

enum class MovementEvent { Start, Complete, LoopComplete };

/// The position within a movement, and the events that advancing it passes.
class Playhead {
public:
    struct Cue {
        std::variant<MovementEvent, std::string> event; ///< A text names a frame event.
        double frame;                                   ///< Counted on over the loops of one advance.
    };

    /// Without a movement it completes at the first advance.
    void start(const MovementData* movement, bool loops);
    /// Passes no events, and plays on even after the end. Frame 0 is a new beginning, with its events.
    void jumpTo(int frame);
    void stop() { playing_ = false; }
    void setLooping(bool loops) { loops_ = loops && movement_; }
    /// Every event on the way, in order.
    std::vector<Cue> advance(double frames);

    const MovementData* movement() const { return movement_; }
    float frame() const { return static_cast<float>(frame_); }

private:
    int length() const;
    void passFrameEvents(std::vector<Cue>& cues, double loopStart);

    const MovementData* movement_ = nullptr;
    double frame_ = 0;
    std::size_t nextEvent_ = 0;
    bool loops_ = false;
    bool playing_ = false;
    bool started_ = false;
};

} // namespace engine
