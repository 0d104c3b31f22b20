#pragma once

#include "Core/Prelude.h"
#include "engine/armature/Armature.h"
#include "engine/particle/ParticleSystem.h"

#include <functional>
#include <memory>
#include <string_view>

namespace tilewander {

/// Places an armature, plays a movement on it and says what follows, in one expression:
///
///     Effect("pojia", layer, 3).at(point).playOut("faguang").then([this] { shoot(); });
///
/// An Effect is a passing handle; the armature belongs to its parent and keeps what was asked of it.
class Effect {
public:
    using Callback = std::function<void()>;

    /// A new armature, anchored at its centre.
    Effect(std::string_view armature, Node& parent, int z = 0);
    explicit Effect(Armature& armature) : armature_(&armature) {}

    Armature* get() const { return armature_; }

    Effect& at(Point position);
    Effect& anchor(Point anchor);
    Effect& scale(float scale);
    Effect& speed(float speed);
    Effect& tag(int tag);
    Effect& mirrored(bool mirror = true);
    Effect& run(ActionPtr action);

    /// Forgets whatever was to follow the previous movement.
    Effect& play(std::string_view movement, Armature::Loop loop = Armature::Loop::AsDefined);
    Effect& playOnce(std::string_view movement) { return play(movement, Armature::Loop::Once); }
    /// Plays the movement once and then removes the armature.
    Effect& playOut(std::string_view movement);
    /// Plays the movement for ever, calling `onEvent` as it starts and after every pass.
    Effect& loop(std::string_view movement, std::function<void(Armature&)> onEvent);

    // What follows the movement last played. Each callback runs at most once.
    /// Runs at the frame event, if the movement has it.
    Effect& onFrame(std::string_view event, Callback callback);
    /// Runs at the frame event or, at the latest, before a later cue or the movement's end.
    Effect& cue(std::string_view event, Callback callback);
    /// Runs when the movement has played through once.
    Effect& then(Callback callback);

private:
    class Script;

    Armature* armature_;
    std::shared_ptr<Script> script_;
};

/// Adds particles that remove themselves when they have finished.
ParticleSystem* addBurst(std::string_view file, Node& parent, Point position, int z = 0);

} // namespace tilewander
