#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Node.h"

// The main page's clouds. Each call lets one to three of them drift in from the right, a little below `y`.
namespace tilewander {

/// Between the back island and the two at the sides.
void releaseHighClouds(Node& page, float y);
/// Behind the front island only.
void releaseLowClouds(Node& page, float y);

} // namespace tilewander
