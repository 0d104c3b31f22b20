/*
 * Checks the strings built from seconds and from pairs of numbers, and the size of the labels
 * drawn from them.
 */
#include "Widgets/LabelAtlasUtil.h"

#include "Classes/OnAPage.h"

namespace tilewander {
namespace {

using DigitLabels = OnAPage;

TEST_F(DigitLabels, SpellTimesAndPairsInTheStripsCharacters) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Without the flag the hour is dropped, not
    // turned into 62 minutes.
    EXPECT_EQ(LabelAtlasUtil::timeText(3725, true), "01:02:05");
    EXPECT_EQ(LabelAtlasUtil::timeText(3725), "02:05");
    EXPECT_EQ(LabelAtlasUtil::timeText(59), "00:59");
    EXPECT_EQ(LabelAtlasUtil::timeText(360000, true), "100:00:00");
    EXPECT_EQ(LabelAtlasUtil::progressAtlas(55, 100, 0)->getString(), "55;100");
}

TEST_F(DigitLabels, AreTheHeightTheyAreAskedForOrTheirPicturesOwn) {
    for (const unsigned height : {21u, 40u}) {
        const GlyphLabel* label = LabelAtlasUtil::dateAtlas2(1500, height);
        // The bounding box includes the scale, while a height of 0 leaves the scale at 1.
        EXPECT_NEAR(label->getBoundingBox().size.height, height, 0.01) << height;
        EXPECT_EQ(label->getAnchorPoint(), centred);
    }
    const GlyphLabel* natural = LabelAtlasUtil::dateAtlas(7, 0);
    EXPECT_EQ(natural->getScale(), 1);
    EXPECT_GT(natural->getContentSize().height, 0);
}

} // namespace
} // namespace tilewander
