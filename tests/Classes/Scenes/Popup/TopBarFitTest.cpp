/*
 * Checks the arithmetic that fits a popup between the top bar and the lower edge by lowering it
 * and, if that is not enough, shrinking it. The first test recomputes the popup's edges for
 * several screens and heights, and the other two pin down the cases of no change and of lowering
 * alone.
 */
#include "Scenes/Popup/TopBarFit.h"

#include <gtest/gtest.h>

namespace tilewander {
namespace {

// The ribbon stands above the popup's own top and scales with the popup, whereas the bar and the
// margin scale with the design.
constexpr float ribbonRise = 52;
constexpr float topBar = 63;
constexpr float margin = 10;
constexpr float tolerance = 0.01f;

struct Screen {
    const char* name;
    Rect visible;
    float designScale;
};

// 2:3 shows the whole design, 3:4 loses its top and bottom, 9:20 its sides.
constexpr Screen screens[] = {
    {"2:3", {{0, 0}, {640, 960}}, 1},
    {"3:4", {{0, 53.33f}, {640, 853.33f}}, 853.33f / 960},
    {"9:20", {{104, 0}, {432, 960}}, 432.f / 640},
};

TEST(TopBarFit, KeepsEveryPopupBetweenTheTopBarAndTheLowerEdgeAndShrinksItNoMoreThanItMust) {
    for (const Screen& screen : screens) {
        for (const float height : {600.f, 820.f, 890.f, 920.f}) {
            SCOPED_TRACE(testing::Message() << screen.name << ", " << height << " tall");
            const float ds = screen.designScale;
            // The scale a popup has before fitting; the returned factor is multiplied onto it.
            const float usual = 0.95f * std::min(ds, 1.f);
            const TopBarFit fit = fitBelowTopBar(screen.visible, ds, height, 1);
            const float scale = usual * fit.scaleFactor;
            const float middle = screen.visible.centre().y - fit.drop;
            const float ceiling = screen.visible.top() - topBar * ds;
            const float floor = screen.visible.bottom() + margin * ds;

            // On the 2:3 screen a popup 600 tall has its ribbon at 480 + 0.95 × 352 = 814.4, well
            // under the ceiling of 897.
            EXPECT_LE(middle + scale * (height / 2 + ribbonRise), ceiling + tolerance);
            EXPECT_GE(middle - scale * height / 2, floor - tolerance);
            EXPECT_LE(fit.scaleFactor, 1);
            EXPECT_GE(fit.drop, 0);
            if (fit.scaleFactor < 1) {
                // A popup may shrink only until it fills the gap exactly. At 920 tall on 2:3 it
                // would need 0.95 × 972 = 923.4 where 887 is free, so the factor is about 0.96.
                EXPECT_NEAR(scale * (height + ribbonRise), ceiling - floor, tolerance);
            }
            if (fit.drop == 0) {
                EXPECT_EQ(fit.scaleFactor, 1);
            }
        }
    }
}

TEST(TopBarFit, LeavesAPopupThatFitsWhereItIs) {
    const TopBarFit fit = fitBelowTopBar({{0, 0}, {640, 960}}, 1, 600, 1);
    EXPECT_EQ(fit.scaleFactor, 1);
    EXPECT_EQ(fit.drop, 0);
}

TEST(TopBarFit, OnlyLowersAPopupThatAlreadyOpensSmallEnough) {
    // At 0.9 the popup takes about 831 of the 887 free, so it need not shrink, but centred its
    // ribbon would reach about 918, past the ceiling of 897.
    const TopBarFit fit = fitBelowTopBar({{0, 0}, {640, 960}}, 1, 920, 0.9f);
    EXPECT_EQ(fit.scaleFactor, 0.9f);
    EXPECT_GT(fit.drop, 0);
}

} // namespace
} // namespace tilewander
