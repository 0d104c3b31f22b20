#pragma once

#include "Core/Prelude.h"
#include "engine/particle/ParticleSystem.h"

#include <string_view>

namespace tilewander {

/// Particles of the board's effects: over the board, at a point of the world, gone when they are done.
ParticleSystem& addBoardParticles(Node& scene, std::string_view file, Point world);

} // namespace tilewander
