/*
 * Checks the visible part of a 640 by 960 design on screens of other shapes, with the crop shared
 * equally between opposite edges.
 */
#include "Rules/ScreenFit.h"

#include <gtest/gtest.h>

namespace tilewander::rules {
namespace {

TEST(ScreenFit, CropsTheAxisThatSticksOut) {
    const struct {
        // For 720 by 1280 the height sets the scale, 1280 / 960; the width then shows 540 of 640,
        // so 50 goes on each side and scaleX is 540 / 640.
        float width, height, left, bottom, scaleX, scaleY;
    } screens[] = {
        {640, 960, 0, 0, 1, 1},
        {720, 1280, 50, 0, 0.84375f, 1},
        {1536, 2048, 0, 53.333f, 1, 0.8889f},
        {643, 960, 0, 0, 1, 1}, // Within a percent of the design's shape.
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        const ScreenFit fit = fitScreen(screen.width, screen.height);
        EXPECT_NEAR(fit.left, screen.left, 0.01);
        EXPECT_NEAR(fit.right, 640 - screen.left, 0.01);
        EXPECT_NEAR(fit.bottom, screen.bottom, 0.01);
        EXPECT_NEAR(fit.top, 960 - screen.bottom, 0.01);
        EXPECT_NEAR(fit.scaleX, screen.scaleX, 0.001);
        EXPECT_NEAR(fit.scaleY, screen.scaleY, 0.001);
    }
}

} // namespace
} // namespace tilewander::rules
