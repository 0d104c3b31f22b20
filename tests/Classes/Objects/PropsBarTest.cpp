#include "Objects/PropsBar.h"

#include "Classes/Scenes/Battles.h"
#include "Core/UserData.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace tilewander {
namespace {

std::string windowName(const testing::TestParamInfo<Size>& info) {
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

class APropsBar : public testing::TestWithParam<Size> {
protected:
    APropsBar() {
        UserData::getInstance()->readData();
        fight = showBattle(game, battleOfLevel(*PveConfig::getByTag(1)));
        game.run(1);
    }

    playtest::Driver game{{.launch = false, .size = GetParam()}};
    GameScene* fight = nullptr;
};

// The slots sink a tenth of their height under the screen's edge and carry the board on the rest, on every
// screen shape: the same share, whether the screen crops the design's sides, nothing, or its top and bottom.
TEST_P(APropsBar, StandsOnTheVisibleBottomEdgeUnderTheBoard) {
    constexpr float sunkShare = 0.1f;
    constexpr float tolerance = 0.5f;
    const float screenBottom = Director::instance().getVisibleRect().bottom();
    const float boardBottom = fight->getBoardLayer()->getWorldBoundingBox().bottom();
    for (int index = 0; index < PropsBar::slotCount; ++index) {
        SCOPED_TRACE(index);
        const Rect slot = fight->getPropsBar()->slot(index)->getWorldBoundingBox();
        EXPECT_NEAR(slot.bottom(), screenBottom - sunkShare * slot.size.height, tolerance);
        EXPECT_NEAR(slot.top(), boardBottom, tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, APropsBar,
                         testing::Values(Size{640, 960}, Size{720, 1600}, Size{768, 1024}), windowName);

} // namespace
} // namespace tilewander
