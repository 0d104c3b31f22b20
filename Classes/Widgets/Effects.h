#pragma once

#include "Core/Prelude.h"
#include "engine/armature/Armature.h"
#include "engine/particle/ParticleSystem.h"

// Motions and effects that many screens use alike.
namespace tilewander {

/// Blinks a pair of closed eyelids over a portrait, twice every so often, for ever.
void blinkEyes(Node& eyelids);
/// Moves a node by `offset` and back in a second, for ever.
void bob(Node& node, Point offset);
/// Shows a node at 1.3 times its size and lets it spring back.
void stamp(Node& node);

/// Adds an armature that plays one movement and then removes itself.
Armature* playOnce(Node& parent, std::string_view armature, std::string_view movement, Point position,
                   int z = 0);
/// Adds a particle system that removes itself after `lifetime` seconds.
ParticleSystem* emitParticles(Node& parent, std::string_view file, Point position, int z = 0,
                              float lifetime = 1);

} // namespace tilewander
