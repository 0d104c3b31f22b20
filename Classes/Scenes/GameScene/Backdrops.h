#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Node.h"

namespace tilewander {

/// Starts the ambient animation of a battle backdrop (1 to 6) on `layer`, whose origin lies at the left edge
/// of the design and the lower edge of the pets' area. `line` is the visible height less the backdrop's.
/// Other numbers start nothing. It runs until the layer's children are removed.
void animateBackdrop(Node& layer, int background, float line);

} // namespace tilewander
