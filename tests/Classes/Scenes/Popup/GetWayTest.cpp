/*
 * Rewrites which levels drop one item, opens the popup that tells where to get it, and checks
 * which level its first way names and leads to. Each case sets the dropping levels and the newest
 * level before the popup opens, then taps the way and compares the scene and the recorded level.
 */
#include "Scenes/Popup/GetWayLayer.h"

#include "Classes/OnAPage.h"
#include "Core/Global.h"
#include "config/PveConfig.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr ItemId sought = ItemId::MediumSkillBook;

struct Case {
    std::vector<int> droppedBy;
    int newestLevel;
    int leadsTo; ///< 0: the level may not be entered.
    const char* label;
};

class WhereToGet : public OnAPage, public testing::WithParamInterface<Case> {
protected:
    /// Only the given levels drop the item.
    static void dropOnlyIn(const std::vector<int>& levels) {
        for (PveConfig* level : PveConfig::all()) {
            // The item is first taken out of every level, so the shipped loot cannot add a way
            // that the case does not list.
            std::erase(level->loots, sought);
            if (std::ranges::count(levels, level->id) > 0)
                level->loots.push_back(sought);
        }
    }
};

TEST_P(WhereToGet, LeadsToTheLatestOpenLevelThatDropsTheItemOrNamesTheNextOne) {
    const Case& test = GetParam();
    dropOnlyIn(test.droppedBy);
    profile.setCustomTag(test.newestLevel);
    showGetWay(*page, sought);
    game.run(popupMotion);

    EXPECT_EQ(game.tryFind("noOpen1") != nullptr, test.leadsTo == 0);
    const auto* label = game.tryFind<ui::Label>("Label_19");
    // A label that is not found counts as empty text, which is what the cases without an open
    // level expect.
    EXPECT_EQ(label ? label->getText() : "", test.label);
    EXPECT_TRUE(game.tryFind("way2")) << "the shop is always a way";

    game.tap("way1");
    EXPECT_EQ(game.isChangingScene(), test.leadsTo != 0);
    // Tapping a closed way must change no scene and leave the recorded level at 0.
    EXPECT_EQ(Global::toIns()->getLeadingGetWayTag(), test.leadsTo);
}

INSTANTIATE_TEST_SUITE_P(Levels, WhereToGet,
                         testing::Values(Case{{3, 12}, 10, 3, "探险模式第3关"},
                                         Case{{3, 12}, 12, 12, "探险模式第12关"}, Case{{15}, 10, 0, ""},
                                         Case{{}, 10, 0, ""}));

} // namespace
} // namespace tilewander
