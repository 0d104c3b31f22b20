#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace tilewander {

/// How a tall popup keeps its ribbon below the top bar on a short screen: it is lowered into the room under
/// it first, and made smaller only by what is still missing.
struct TopBarFit {
    float scaleFactor = 1; ///< To give the popup before it opens.
    float drop = 0;        ///< How far to lower its middle once it is built.
};

/// For a layout `layoutHeight` tall that opens with `scaleFactor` on the `visible` part of the design.
TopBarFit fitBelowTopBar(Rect visible, float designScale, float layoutHeight, float scaleFactor);
/// The same for `layoutFile` on this screen.
TopBarFit fitBelowTopBar(std::string_view layoutFile, float scaleFactor = 1);
/// Lowers a popup's scaled node by a fit's `drop`.
void lowerBy(Node& container, float drop);

} // namespace tilewander
