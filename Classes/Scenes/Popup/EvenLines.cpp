/*
 * Finds by bisection the narrowest box that keeps a text to its line count, and fits the label to
 * it.
 */
#include "Scenes/Popup/EvenLines.h"

#include "engine/text/TextLayout.h"

#include <cmath>

namespace tilewander {

void showInEvenLines(ui::Label& label, std::string_view text, float fontSize, float width) {
    const std::u32string letters = engine::decodeUtf8(text);
    const auto lines = [&](float boxWidth) {
        return engine::layOutText(letters, {.fontSize = fontSize, .box = {boxWidth, 0}}).lineCount;
    };
    const int wanted = lines(width);
    float fits = width;
    float tooNarrow = fontSize;
    // Here fits is a width known to need no more than the wanted lines, so the search may stop
    // within one unit.
    while (fits - tooNarrow > 1) {
        const float middle = (fits + tooNarrow) / 2;
        (lines(middle) <= wanted ? fits : tooNarrow) = middle;
    }
    label.setText(text);
    label.setContentSize({std::ceil(fits), label.getContentSize().height});
}

} // namespace tilewander
