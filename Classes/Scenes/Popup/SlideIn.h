#pragma once

#include "Core/Prelude.h"
#include "engine/action/Action.h"

namespace tilewander {

/// How the goods of the shop and the bag come in: after `wait`, a move by `offset` in half a second that
/// starts and ends softly.
ActionPtr slideIn(float wait, Point offset);

} // namespace tilewander
