/*
 * Checks text from its bytes to its pixels: decoding, line breaking, alignment, shrinking and
 * drawing. The layout tests need no picture, as they read letter codes and pen positions from the
 * layout. The pixel test draws a label and samples colours, then captures the view at another
 * window size.
 */
#include "engine/text/Label.h"

#include "engine/render/PixelScene.h"
#include "support/FaultLog.h"

namespace engine {
namespace {

class Text : public testing::Test {
protected:
    Text() { files::addSearchPath(PACKAGED_FONTS); }

    /// The laid out text with a bar at each line's end, and without its blanks.
    static std::u32string linesOf(const TextLayout& layout) {
        std::u32string text;
        for (std::size_t i = 0; i < layout.letters.size(); ++i) {
            // A line break leaves no letter behind, so it shows only as a change of the pen's
            // height.
            if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y)
                text += U'|';
            text += layout.letters[i].code;
        }
        return text;
    }
};

// Four glyphs of 20 fill the width of 80. A closing mark may not begin a line, so 四 moves down
// with its comma; an opening bracket may not end one. A number stays whole unless it is wider than
// the box, as with the eight digits.
TEST_F(Text, WrapsByTheRulesOfChineseAndOfWords) {
    const std::pair<std::u32string, std::u32string> cases[] = {
        {U"一二三四五六", U"一二三四|五六"},   {U"一二三四，五", U"一二三|四，五"},
        {U"一二三四！”五", U"一二三|四！”五"}, {U"一二三（四）", U"一二三|（四）"},
        {U"一二三400个", U"一二三|400个"},     {U"one more", U"one|more"},
        {U"12345678", U"123456|78"},           {U"一\n二三\n", U"一|二三"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(linesOf(layOutText(text, {.fontSize = 20, .box = {80, 0}})), expected);
    // The box is narrower than a glyph, so each line takes one letter and even the comma begins
    // one.
    EXPECT_EQ(linesOf(layOutText(U"一，二", {.fontSize = 20, .box = {1, 0}})), U"一|，|二");
}

TEST_F(Text, TakesItsOwnSizeOrAlignsAndShrinksInItsBox) {
    Label* label = Label::create("宠物\n鲨", "Helvetica", 20);
    // Two glyphs of 20 make the width of 40, and two lines of 24 the height of 48.
    EXPECT_EQ(label->getContentSize(), (Size{40, 48}));

    label->setDimensions({100, 100});
    const Point atTopLeft = label->getLayout().letters.back().pen;
    label->setAlignment(TextAlign::Right, VerticalAlign::Center);
    // The last line holds one glyph, so it moves right by 100 - 20 = 80 and down by (100 - 48) / 2
    // = 26.
    EXPECT_LT(distance(label->getLayout().letters.back().pen, atTopLeft + Point{80, -26}), 0.01f);

    label->setString("一二三四五六七八");
    label->setDimensions({128, 24});
    // At 16 the eight glyphs take exactly 128 in one line; at 17 they would need 136 and a second
    // line, which is too high for the box.
    EXPECT_EQ(label->getLayout().fontSize, 16);
    EXPECT_EQ(label->getContentSize(), (Size{128, 24}));
}

TEST_F(Text, BadBytesAndUnknownCharactersAreFaults) {
    // These are a cut character, a stray continuation byte, an overlong form, a surrogate and a
    // byte that UTF-8 never uses. Some literals are split because the letter a would otherwise
    // count as a hex digit of the escape.
    for (const char* text : {"a\xe4\xb8",
                             "\x80"
                             "a",
                             "a\xc0\xaf", "a\xed\xa0\x80",
                             "\xff"
                             "a"}) {
        const ExpectFault fault("invalid UTF-8");
        EXPECT_EQ(decodeUtf8(text), U"a");
    }
    const ExpectFault fault("U+0E01");
    Label::create("กก", "", 20);
    EXPECT_EQ(fault.count(), 1);
}

class TextPixels : public PixelScene {
protected:
    TextPixels() { files::addSearchPath(PACKAGED_FONTS); }
};

TEST_F(TextPixels, GlyphsAreCentredOutlinedAndMadeForTheWindowsPixels) {
    Label* label = place(Label::create("十", "", 60), {50, 50});
    label->setColor(green);
    label->setOutline(red, 4);
    EXPECT_TRUE(shows({50, 50}, green));
    EXPECT_TRUE(shows({55, 70}, red));
    EXPECT_TRUE(shows({70, 70}, black));

    // A stretched glyph would fade over several pixels at each edge of the stroke.
    label->setOutline(red, 0);
    director.setFrameSize({200, 200});
    const Image image = view.capture();
    int blurred = 0;
    for (int x = 0; x < image.width; ++x)
        blurred += image.at(x, 65).g > 0 && image.at(x, 65).g < 255;
    EXPECT_EQ(image.at(100, 65).g, 255);
    // The row crosses one upright stroke, so each of its two edges may have one blended pixel.
    EXPECT_LE(blurred, 2);
}

} // namespace
} // namespace engine
