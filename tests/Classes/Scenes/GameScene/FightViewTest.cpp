#include "Classes/Scenes/Battles.h"
#include "Core/Global.h"
#include "Core/UserData.h"
#include "Objects/Pet.h"
#include "Scenes/GameScene/BattleNodeTag.h"
#include "Scenes/GameScene/GameScene.h"
#include "config/PveConfig.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace tilewander {
namespace {

/// A battle of a team of three on a window of the given size: a screen of the design's shape shows the head
/// icons larger than a cropped one does.
class AFightView : public testing::TestWithParam<Size> {
protected:
    static constexpr int level = 13;
    static constexpr int teamSize = 3;
    static constexpr int awardSlots = 6;
    /// Long enough for the icons to slide in and the current one to grow.
    static constexpr float settling = 6;

    AFightView() {
        UserData::getInstance()->readData();
        const PveConfig& record = *PveConfig::getByTag(level);
        GAME_DATAS battle = battleOfLevel(record);
        battle.vHeroIndex = {1, 2, 3};
        fight = showBattle(game, battle);
        game.run(settling);
    }

    Rect box(int tag) const { return game.findByTag<Node>(tag)->getWorldBoundingBox(); }

    /// The boxes of what the head-up display shows at the top of the screen.
    std::vector<std::pair<std::string, Rect>> headUpDisplay() const {
        std::vector<std::pair<std::string, Rect>> shown;
        shown.reserve(awardSlots + 2 * teamSize);
        for (int slot = 0; slot < awardSlots; ++slot)
            shown.emplace_back(fmt::format("award slot {}", slot), box(BattleNodeTag::firstAward + slot));
        for (const int first : {BattleNodeTag::firstHeroHead, BattleNodeTag::firstMonsterHead})
            for (int member = 0; member < teamSize; ++member)
                if (game.tryFindByTag<Node>(first + member))
                    shown.emplace_back(fmt::format("head icon {}", first + member), box(first + member));
        return shown;
    }

    playtest::Driver game{{.launch = false, .size = GetParam()}};
    GameScene* fight = nullptr;
};

TEST_P(AFightView, KeepsTheAwardPanelClearOfTheHeroesHeadIcons) {
    for (int hero = 0; hero < teamSize; ++hero) {
        const Rect head = box(BattleNodeTag::firstHeroHead + hero);
        for (int slot = 0; slot < awardSlots; ++slot)
            EXPECT_FALSE(head.intersects(box(BattleNodeTag::firstAward + slot)))
                << "award slot " << slot << " lies under the head icon of hero " << hero;
    }
}

TEST_P(AFightView, KeepsTheEnlargedHeadIconsInsideTheScreensSides) {
    const Global& global = *Global::toIns();
    for (const int first : {BattleNodeTag::firstHeroHead, BattleNodeTag::firstMonsterHead}) {
        for (int member = 0; member < teamSize; ++member) {
            if (!game.tryFindByTag<Node>(first + member))
                continue;
            const Rect head = box(first + member);
            EXPECT_GE(head.left(), global.getWinZeroX() - 0.5f) << "icon " << first + member;
            EXPECT_LE(head.right(), global.getWinWidthX() + 0.5f) << "icon " << first + member;
        }
    }
}

TEST_P(AFightView, KeepsTheFightersAndTheBarsOverThemClearOfTheHeadUpDisplay) {
    for (const auto& [tag, side] : {std::pair{BattleNodeTag::heroLifeBar, Side::Hero},
                                    std::pair{BattleNodeTag::monsterLifeBar, Side::Monster}}) {
        const Pet& pet = fight->fighter(side);
        std::vector<std::pair<std::string, Rect>> fighter{
            {"fighter", pet.getArmature()->getWorldBoundingBox()}, {"life bar", box(tag)}};
        // The attack type's icon stands out of the bar's end.
        for (const Ref<Node>& part : game.findByTag<Node>(tag)->getChildren())
            if (part->isVisible())
                fighter.emplace_back("life bar's part", part->getWorldBoundingBox());
        for (const auto& [what, mine] : fighter)
            for (const auto& [other, theirs] : headUpDisplay())
                EXPECT_FALSE(mine.intersects(theirs))
                    << (side == Side::Hero ? "the hero's " : "the monster's ") << what << " lies under the "
                    << other;
        // Where the screen shows the design's height, the fighters stand at their full height over the board.
        if (Global::toIns()->getWinZeroY() == 0) {
            EXPECT_FLOAT_EQ(pet.getFightPos().y, pet.getArmatureSize().height * 1.3f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, AFightView,
                         testing::Values(Size{640, 960}, Size{720, 1600}, Size{1080, 2400}, Size{768, 1024}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace tilewander
