/*
 * Builds number labels from strips of equally wide digit pictures. The public makers first turn
 * their values into text and then pass through numberAtlas(), which cuts the strip into cells and
 * scales the label. The text functions stand apart so that an existing label can be given new text
 * in the same form.
 */
#include "Widgets/LabelAtlasUtil.h"

#include "Core/Lang.h"
#include "engine/render/TextureCache.h"

namespace tilewander::LabelAtlasUtil {
namespace {

/// The ten digits, the colon, and a slash in the place of the semicolon.
constexpr int stripGlyphs = 12;
constexpr std::string_view plainDigits = "num2.png";
constexpr std::string_view menuDigits = "menu_num.png";
constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 60 * secondsPerMinute;

} // namespace

GlyphLabel* numberAtlas(std::string_view text, std::string_view picture, int glyphCount, unsigned height) {
    const Texture* texture = TextureCache::instance().addImage(picture);
    const Size strip = texture ? texture->getContentSize() : Size{};
    // A strip 245 wide with 12 glyphs gives cells 20 wide, the fraction being cut off. A picture
    // that fails to load gives empty cells, and the check below then avoids dividing by zero.
    const Size cell{std::floor(strip.width / static_cast<float>(glyphCount)), std::floor(strip.height)};

    auto* label = GlyphLabel::create(text, picture, cell);
    if (height != 0 && cell.height > 0)
        label->setScale(static_cast<float>(height) / cell.height);
    label->setAnchorPoint(centred);
    return label;
}

GlyphLabel* dateAtlas(int number, unsigned height) {
    return numberAtlas(Lang::formatInt(number), plainDigits, stripGlyphs, height);
}

GlyphLabel* dateAtlas2(int number, unsigned height) {
    return numberAtlas(Lang::formatInt(number), menuDigits, stripGlyphs, height);
}

GlyphLabel* progressAtlas(int part, int whole, unsigned height) {
    return numberAtlas(progressText(part, whole), plainDigits, stripGlyphs, height);
}

GlyphLabel* timeAtlas(int seconds, unsigned height, bool withHours) {
    return numberAtlas(timeText(seconds, withHours), menuDigits, stripGlyphs, height);
}

std::string progressText(int part, int whole) {
    // The semicolon is drawn as a slash, so 3 of 10 is written "3;10" and seen as 3/10.
    return Lang::format("%d;%d", part, whole);
}

// 3725 seconds give "02:05", or "01:02:05" with hours. Without hours the full hours are dropped,
// not added to the minutes.
std::string timeText(int seconds, bool withHours) {
    const std::string withinHour =
        Lang::format("%02d:%02d", seconds % secondsPerHour / secondsPerMinute, seconds % secondsPerMinute);
    return withHours ? Lang::format("%02d:%s", seconds / secondsPerHour, withinHour) : withinHour;
}

} // namespace tilewander::LabelAtlasUtil
