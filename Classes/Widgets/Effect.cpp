/*
 * Ties callbacks to the playing of an armature's movement. play() makes a fresh Script and gives
 * it to the armature's frame and movement handlers; onFrame(), cue() and then() add steps to it
 * afterwards, so play(), or a method built on it, must come first. The handlers share ownership of
 * the Script, so the waiting steps outlive the passing Effect.
 */
#include "Widgets/Effect.h"

#include "Core/Global.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tilewander {

/// The callbacks that wait on one playing of a movement.
class Effect::Script {
public:
    struct Step {
        std::string event; ///< Empty for the movement's end.
        Callback callback;
        bool required = true;
    };

    // Steps keep the order in which they were added, and that order decides which cues count as
    // earlier.
    void add(Step step) { steps_.push_back(std::move(step)); }

    // Finds the first step of that name. With cues "a" and "b" added in turn, a "b" that arrives
    // without "a" runs "a" first and then "b". An optional step runs alone and pulls nothing
    // forward.
    void reachFrame(std::string_view event) {
        const auto step = std::ranges::find(steps_, event, &Step::event);
        if (step == steps_.end())
            return;
        if (step->required)
            runCuesBefore(step);
        run(*step);
    }

    // Catches up on the cues whose frames never came, then runs the steps added by then(), in
    // their order.
    void finish() {
        runCuesBefore(steps_.end());
        for (Step& step : steps_)
            if (step.event.empty())
                run(step);
    }

private:
    // The callback is taken out of the step before it is called, so a second event, or one raised
    // by the callback itself, finds nothing to run.
    static void run(Step& step) {
        if (const Callback callback = std::exchange(step.callback, nullptr))
            callback();
    }

    void runCuesBefore(std::vector<Step>::iterator end) {
        for (auto step = steps_.begin(); step != end; ++step)
            if (step->required && !step->event.empty())
                run(*step);
    }

    std::vector<Step> steps_;
};

Effect::Effect(std::string_view armature, Node& parent, int z) : armature_(Armature::create(armature)) {
    armature_->setAnchorPoint(centred);
    parent.addChild(armature_, z);
}

Effect& Effect::at(Point position) {
    armature_->setPosition(position);
    return *this;
}

Effect& Effect::anchor(Point anchor) {
    armature_->setAnchorPoint(anchor);
    return *this;
}

Effect& Effect::scale(float scale) {
    armature_->setScale(scale);
    return *this;
}

Effect& Effect::speed(float speed) {
    armature_->setSpeedScale(speed);
    return *this;
}

Effect& Effect::tag(int tag) {
    armature_->setTag(tag);
    return *this;
}

Effect& Effect::mirrored(bool mirror) {
    armature_->setRotationY(mirror ? -180 : 0);
    return *this;
}

Effect& Effect::run(ActionPtr action) {
    armature_->runAction(std::move(action));
    return *this;
}

Effect& Effect::play(std::string_view movement, Armature::Loop loop) {
    script_ = std::make_shared<Script>();
    armature_->setFrameHandler(
        [script = script_](Armature&, const std::string& event) { script->reachFrame(event); });
    armature_->setMovementHandler([script = script_, played = std::string(movement)](
                                      Armature&, MovementEvent event, const std::string& name) {
        // Later passes of a looping movement get here too, but find the callbacks already used up.
        if (event != MovementEvent::Start && name == played)
            script->finish();
    });
    armature_->play(movement, loop);
    return *this;
}

// The removal is the first end step, so a then() chained after playOut() runs when the armature
// has already left its parent.
Effect& Effect::playOut(std::string_view movement) {
    return playOnce(movement).then([armature = armature_] { armature->removeFromParent(); });
}

Effect& Effect::loop(std::string_view movement, std::function<void(Armature&)> onEvent) {
    play(movement, Armature::Loop::Forever);
    // This replaces the handler that play() set, so finish() is not reached: frame events still
    // run their steps, but then() has no effect after loop().
    armature_->setMovementHandler([onEvent = std::move(onEvent)](Armature& armature, MovementEvent,
                                                                 const std::string&) { onEvent(armature); });
    return *this;
}

Effect& Effect::onFrame(std::string_view event, Callback callback) {
    script_->add({std::string(event), std::move(callback), false});
    return *this;
}

Effect& Effect::cue(std::string_view event, Callback callback) {
    script_->add({std::string(event), std::move(callback)});
    return *this;
}

Effect& Effect::then(Callback callback) {
    return cue({}, std::move(callback));
}

ParticleSystem* addBurst(std::string_view file, Node& parent, Point position, int z) {
    auto* particles = ParticleSystem::create(file);
    Global::toIns()->doSomethingForPraticle(particles);
    particles->setAnchorPoint(centred);
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(position);
    parent.addChild(particles, z);
    return particles;
}

} // namespace tilewander
