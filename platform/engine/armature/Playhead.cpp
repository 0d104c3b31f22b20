/*
 * Moves a position through a movement and collects what it passes as cues, without calling anyone
 * itself. The position, the next event's index and the playing flag change together: a jump sets
 * all three, and an advance carries them over the loops.
 */
#include "engine/armature/Playhead.h"

#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Sixty steps of 1/60 s must reach frame 60 despite rounding.
constexpr double tolerance = 1e-3;

} // namespace

void Playhead::start(const MovementData* movement, bool loops) {
    movement_ = movement;
    // Makes the next advance report Start first; a mere jump does not.
    started_ = false;
    setLooping(loops);
    jumpTo(0);
}

void Playhead::jumpTo(int frame) {
    frame_ = std::clamp(frame, 0, length());
    playing_ = true;
    nextEvent_ = 0;
    // A position above 0 implies a movement, as the length is 0 without one. Events on the target
    // frame itself count as passed.
    if (frame_ > 0) {
        const auto& events = movement_->events;
        nextEvent_ =
            std::ranges::upper_bound(events, frame, {}, &MovementData::Event::frame) - events.begin();
    }
}

std::vector<Playhead::Cue> Playhead::advance(double frames) {
    std::vector<Cue> cues;
    if (!playing_)
        return cues;
    if (!std::exchange(started_, true))
        cues.push_back({MovementEvent::Start, frame_});
    frame_ += frames;
    // One pass for each end reached. With a looping length of 10, going from 8 by 15 gives 23:
    // LoopComplete at 10, again at 20, and the position ends at 3.
    for (double loopStart = 0; playing_; loopStart += length()) {
        passFrameEvents(cues, loopStart);
        if (frame_ + tolerance < length())
            break;
        cues.push_back(
            {loops_ ? MovementEvent::LoopComplete : MovementEvent::Complete, loopStart + length()});
        // The tolerance can accept an end slightly early, say at 59.9995 of 60, and the rest must
        // not become negative.
        frame_ = loops_ ? std::max(0., frame_ - length()) : length();
        playing_ = loops_;
        nextEvent_ = 0;
    }
    return cues;
}

int Playhead::length() const {
    return movement_ ? movement_->frames : 0;
}

void Playhead::passFrameEvents(std::vector<Cue>& cues, double loopStart) {
    for (; movement_ && nextEvent_ < movement_->events.size(); ++nextEvent_) {
        const MovementData::Event& event = movement_->events[nextEvent_];
        if (event.frame > frame_ + tolerance)
            break;
        cues.push_back({event.name, loopStart + event.frame});
    }
}

} // namespace engine
