#pragma once

#include "Core/Prelude.h"
#include "engine/ui/Widget.h"

namespace tilewander {

/// Sets the layout's sliding switches for music and effects (layouts/shared/sound_switches.yaml) to the
/// saved settings, and lets them change those.
void wireSoundSwitches(ui::Widget& layout);

} // namespace tilewander
