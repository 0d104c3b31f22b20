#pragma once

#include "Core/Prelude.h"
#include "engine/text/GlyphLabel.h"

/// Numbers drawn from strips of digit pictures. Each label is anchored at its centre and scaled to
/// `height`; a height of 0 keeps the picture's own.
namespace tilewander::LabelAtlasUtil {

GlyphLabel* numberAtlas(std::string_view text, std::string_view picture, int glyphCount, unsigned height);
GlyphLabel* dateAtlas(int number, unsigned height);
GlyphLabel* dateAtlas2(int number, unsigned height);
/// Shows "part/whole".
GlyphLabel* progressAtlas(int part, int whole, unsigned height);
GlyphLabel* timeAtlas(int seconds, unsigned height, bool withHours = false);

// The texts of the last two, for bringing a label up to date.
std::string progressText(int part, int whole);
std::string timeText(int seconds, bool withHours = false);

} // namespace tilewander::LabelAtlasUtil
