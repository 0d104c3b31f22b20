/*
 * Plays a list of frames on a sprite by working out from the time alone which one is due, so a
 * repetition has nothing to reset.
 */
#include "engine/action/Animate.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

class Animate : public Action {
public:
    Animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame)
        : Action(secondsPerFrame * static_cast<float>(frames.size())), frames_(frames.begin(), frames.end()) {
    }

    void advance(const Run& run, double time) override {
        auto* sprite = dynamic_cast<Sprite*>(&run.node);
        if (!log::expect(sprite, "only a sprite can show frames") || frames_.empty())
            return;
        const auto count = static_cast<double>(frames_.size());
        // Four frames of 0.5 s last 2 s; at 1.2 s the position is 2.4, which shows frame 2. The
        // clamp below holds the last frame at the end, and either end frame when an easing
        // overshoots.
        const double position = duration() > 0 ? time / duration() * count : count;
        if (SpriteFrame* frame = frames_[static_cast<std::size_t>(std::clamp(position, 0.0, count - 1))])
            sprite->setDisplayFrame(frame);
    }

private:
    std::vector<Ref<SpriteFrame>> frames_;
};

} // namespace

ActionPtr animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame) {
    return std::make_unique<Animate>(frames, secondsPerFrame);
}

} // namespace engine
