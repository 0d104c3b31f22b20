/*
 * Decodes UTF-8, breaks the text into lines and gives each visible character a pen position in a
 * box whose y axis points up. Widths are measured in font sizes, so one measure serves every size
 * tried. A text too tall for its box is wrapped again at smaller sizes before it is placed. The
 * lines are views into the caller's text and are not kept; the finished layout holds copies of the
 * characters.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Log.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace engine {
namespace {

// Fractions of the font size. A Chinese character's square sits in the middle of its line.
constexpr float lineHeight = 1.2f;
constexpr float baselineDrop = 0.98f;
constexpr float smallestShrink = 0.6f;
/// Keeps rounding from wrapping a text that fits exactly.
constexpr float tolerance = 0.01f;

// These may not begin a line, and those in `opening` may not end one.
constexpr std::u32string_view closing = U"，。、；：！？）】》」』”’…～·％,.;:!?)]}%~";
constexpr std::u32string_view opening = U"（【《「『“‘([{￥¥";

using Line = std::u32string_view;

/// Takes one character off the front; nothing, and one byte, when it is malformed.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the length of the sequence: 0 for ASCII, 1 for a stray
    // continuation byte, 3 for 0xE4.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() + 1 < static_cast<std::size_t>(length))
        return std::nullopt;

    // Keeps the lead byte's payload. For E4 B8 AD that is 4; the next bytes add 6 bits each,
    // giving 0x138 and then 0x4E2D.
    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(0, length - 1)) {
        if (std::countl_one(byte) != 1)
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t lowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses a code written with more bytes than it needs, such as C0 80 for 0.
    if (code < lowestOfLength[length] || code > 0x10FFFF || isSurrogate)
        return std::nullopt;
    // The remaining bytes go only after success, so decoding resumes right behind a bad lead byte
    // and does not swallow a good character there.
    text.remove_prefix(length - 1);
    return code;
}

bool isBlank(char32_t code) {
    return code <= U' ';
}

bool isWordCharacter(char32_t code) {
    return code > U' ' && code <= U'~';
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // Two printable ASCII characters stay together, which keeps words whole, while two Chinese
    // characters may be parted.
    return closing.find(after) == Line::npos && opening.find(before) == Line::npos &&
           !(isWordCharacter(before) && isWordCharacter(after));
}

float advanceOf(char32_t code) {
    return code < U' ' ? 0 : Font::instance().advance(code);
}

float widthOf(Line line) {
    float width = 0;
    for (const char32_t code : line)
        width += advanceOf(code);
    return width;
}

/// How many characters of the paragraph go on a line `room` font sizes wide; at least one.
std::size_t fittingLength(Line paragraph, float room) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        // Noted before the width test, so a break right in front of the overflowing character can
        // be used.
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        width += advanceOf(paragraph[i]);
        // Blanks may hang over the edge. With characters 1 wide and room for 4, "ab cd" overflows
        // at `d` and breaks after the space. A word with no break in it is cut where it overflows,
        // and `i > 0` ensures progress when even one character is too wide.
        if (i > 0 && width > room + tolerance && !isBlank(paragraph[i]))
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

void wrapParagraph(Line paragraph, float room, std::vector<Line>& lines) {
    // The body runs once even for an empty paragraph, so a blank line in the text keeps its
    // height.
    do {
        Line line = paragraph.substr(0, fittingLength(paragraph, room));
        paragraph.remove_prefix(line.size());
        // Blanks are trimmed only where the paragraph was wrapped; at its real end they stay and
        // count in the width.
        while (!paragraph.empty() && !line.empty() && isBlank(line.back()))
            line.remove_suffix(1);
        lines.push_back(line);
    } while (!paragraph.empty());
}

/// A break at the very end of the text starts no further line.
std::vector<Line> wrap(Line text, float boxWidth, float fontSize) {
    // Without a box width, only the newlines in the text break it.
    const float room = boxWidth > 0 ? boxWidth / fontSize : INFINITY;
    std::vector<Line> lines;
    while (!text.empty()) {
        const Line paragraph = text.substr(0, text.find(U'\n'));
        // Drops the newline too; the min covers a last paragraph that has none. "a\n\nb" gives
        // three lines, "a\n" just one.
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        wrapParagraph(paragraph, room, lines);
    }
    return lines;
}

float heightOf(const std::vector<Line>& lines, float fontSize) {
    return static_cast<float>(lines.size()) * lineHeight * fontSize;
}

/// The blank above the first line and below the last may stick out of the box.
bool fits(const std::vector<Line>& lines, float fontSize, float boxHeight) {
    // Two lines at size 20 are 48 high, but 4 of that is blank, so they fit a box of 44.
    return boxHeight <= 0 || heightOf(lines, fontSize) - (lineHeight - 1) * fontSize <= boxHeight + tolerance;
}

/// The part of the spare room that comes before the text: none, half or all.
template <class Alignment>
float leadingShare(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

void place(const std::vector<Line>& lines, const TextFormat& format, TextLayout& layout) {
    const float fontSize = layout.fontSize;
    const float spareHeight = layout.size.height - heightOf(lines, fontSize);
    // The first baseline. In a box 100 high, two lines of size 20 leave 52 spare; with half of it
    // above, the pen starts at 100 - 26 - 19.6 = 54.4.
    Point pen{0, layout.size.height - spareHeight * leadingShare(format.verticalAlign) -
                     baselineDrop * fontSize};
    for (const Line line : lines) {
        pen.x = (layout.size.width - widthOf(line) * fontSize) * leadingShare(format.align);
        for (const char32_t code : line) {
            // A blank yields no letter but still moves the pen.
            if (!isBlank(code))
                layout.letters.push_back({code, pen});
            pen.x += advanceOf(code) * fontSize;
        }
        pen.y -= lineHeight * fontSize;
    }
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    std::string readable;
    for (std::string_view rest = text; !rest.empty();) {
        const char* start = rest.data();
        if (const auto code = takeCharacter(rest)) {
            codes += *code;
            readable.append(start, rest.data());
        }
    }
    // The sizes differ only if some bytes were dropped. The log gets the readable part, so the
    // message itself is valid UTF-8.
    if (readable.size() != text.size())
        log::fault("The text \"{}\" holds invalid UTF-8", readable);
    return codes;
}

TextLayout layOutText(std::u32string_view text, const TextFormat& format) {
    // At least 1, because wrap() divides by it.
    float fontSize = std::max(format.fontSize, 1.f);
    const float smallest = std::max(fontSize * smallestShrink, 1.f);
    std::vector<Line> lines = wrap(text, format.box.width, fontSize);
    // Each step wraps again, as smaller letters may need fewer lines. From size 30 it goes down to
    // 18 at the lowest; a text that is still too tall then sticks out.
    while (!fits(lines, fontSize, format.box.height) && fontSize - 1 >= smallest)
        lines = wrap(text, format.box.width, --fontSize);

    TextLayout layout{.size = format.box, .fontSize = fontSize, .lineCount = static_cast<int>(lines.size())};
    // A side without a fixed length takes that of the text. This has to come before place(), which
    // aligns against the final size.
    if (format.box.width <= 0)
        for (const Line line : lines)
            layout.size.width = std::max(layout.size.width, widthOf(line) * fontSize);
    if (format.box.height <= 0)
        layout.size.height = heightOf(lines, fontSize);
    place(lines, format, layout);
    return layout;
}

} // namespace engine
