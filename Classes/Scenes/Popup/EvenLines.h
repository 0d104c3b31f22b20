#pragma once

#include "Core/Prelude.h"
#include "engine/ui/Label.h"

#include <string_view>

namespace tilewander {

/// Shows `text` in `label`, wrapped in the narrowest box, up to `width`, that takes it in no more lines than
/// `width` does: the lines come out about as long as each other, and no word is left alone on the last.
/// The box keeps its middle and height.
void showInEvenLines(ui::Label& label, std::string_view text, float fontSize, float width);

} // namespace tilewander
