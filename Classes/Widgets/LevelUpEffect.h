#pragma once

#include "Core/Prelude.h"
#include "engine/armature/Armature.h"

namespace tilewander {

void loadLevelUpEffect();
/// The light and the chime of a gained level, on `parent` and over the middle of `subject`.
Armature* playLevelUpEffect(Node& parent, const Node& subject);

} // namespace tilewander
