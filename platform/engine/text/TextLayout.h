#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextFormat {
    float fontSize = 0;
    Size box; ///< A side of 0 follows the text.
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

/// A text broken into lines and placed in its box.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        Point pen; ///< On the baseline, from the box's lower left corner.
    };

    std::vector<Letter> letters; ///< Without the blanks.
    Size size;
    float fontSize = 0; ///< Less than was asked for when the text had to shrink.
    int lineCount = 0;
};

/// Invalid UTF-8 is a logged fault; its bytes are left out.
std::u32string decodeUtf8(std::string_view text);

/// Wraps at the box's width, between Chinese characters or between words, and keeps closing punctuation
/// off the start of a line. A text too tall for its box shrinks, within reason, until it fits.
TextLayout layOutText(std::u32string_view text, const TextFormat& format);

} // namespace engine
