#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace tilewander {

// The game is written in the engine's vocabulary.
using namespace engine;

} // namespace tilewander
