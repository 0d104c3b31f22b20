#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Node.h"

// Small motions that many screens use alike.
namespace tilewander {

/// Blinks a pair of closed eyelids over a portrait, twice every so often, for ever.
void blinkEyes(Node& eyelids);
/// Moves a node by `offset` and back in a second, for ever.
void bob(Node& node, Point offset);
/// Shows a node at 1.3 times its size and lets it spring back.
void stamp(Node& node);

} // namespace tilewander
