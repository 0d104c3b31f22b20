/*
 * Checks how much each kind of anger adds to a bar that runs from 0 to 1.
 */
#include "Rules/Anger.h"

#include <gtest/gtest.h>

namespace tilewander::rules {
namespace {

TEST(AngerRules, SixPiecesOfAColourOrOneSpecialFillTheBar) {
    float fill = 0;
    for (int piece = 1; piece <= 5; ++piece)
        fill = addAnger(fill, AngerType::Colour3);
    // Five pieces at 0.17 make 0.85; a sixth would make 1.02.
    EXPECT_LT(fill, 1);
    EXPECT_FLOAT_EQ(addAnger(fill, AngerType::Colour3), 1) << "1.02 is held at a full bar";

    // Each special starts from an empty bar and fills it alone.
    for (const AngerType special : {AngerType::Line, AngerType::Bomb, AngerType::ColourBomb})
        EXPECT_FLOAT_EQ(addAnger(0, special), 1);
    EXPECT_FLOAT_EQ(addAnger(0, AngerType::Virus), 0.17f);
    EXPECT_FLOAT_EQ(addAnger(0.5f, AngerType::None), 0.5f);
}

} // namespace
} // namespace tilewander::rules
