/*
 * Drives the popup that comes before a level through its widgets: the opponents and the price it
 * shows, the start it grants or refuses, the team the player puts together, and the sweep. The
 * fixture adds the popup to a page already on show and lets its opening motion finish before a
 * test taps. The popup's team is mirrored in the profile, so several tests read both after a
 * change. The last test uses another fixture, for a level without a map.
 */
#include "Scenes/CustomDataLayer.h"

#include "Classes/OnAPage.h"
#include "Classes/Scenes/WithoutAMap.h"
#include "Core/Lang.h"
#include "Scenes/LoadingScene.h"
#include "analytics/Analytics.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "support/FaultLog.h"
#include "support/TemporaryFolder.h"

namespace tilewander {
namespace {

CustomDataLayer* openBeginLayer(Node& page, int level) {
    auto* popup = CustomDataLayer::create();
    popup->setCustomTag(level);
    popup->initPopup("begin.json");
    page.addChild(popup, zOrder::popup, PopupTag::levelBegin);
    return popup;
}

int powerOf(const std::vector<int>& team) {
    int power = 0;
    for (const int petId : team)
        power += PetConfig::getByTag(petId)->getPetPower();
    return power;
}

class TheLevelBeginPopup : public OnAPage {
protected:
    CustomDataLayer* open(int level) {
        auto* popup = openBeginLayer(*page, level);
        game.run(popupMotion);
        return popup;
    }

    bool shows(std::string_view widget) { return game.tryFind(widget) != nullptr; }

    void tapShownPet() {
        game.tap("petPanel");
        game.run(0.6f);
    }

    void nextPet() {
        game.tap("youBtn");
        game.run(0.6f);
    }
};

TEST_F(TheLevelBeginPopup, ShowsTheLevelsOpponentsChapterAndPrice) {
    const PveConfig& level = *PveConfig::getByTag(15);
    open(15);
    // The level has a panel for each of its monsters, and the panels of the slots beyond that
    // number must be absent.
    const auto enemies = static_cast<int>(level.monsters.size());
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(shows(Lang::format("enemy%dLevelBg", slot)), slot <= enemies) << slot;
    EXPECT_TRUE(shows("sceneName2"));
    EXPECT_FALSE(shows("sceneName1"));
    EXPECT_EQ(game.find<ui::Label>("powerNum")->getText(), "10");
}

TEST_F(TheLevelBeginPopup, RefusesAStartWithoutTheStaminaAndChargesNothing) {
    // One less than the 10 that level 10 costs, the closest case that must still be refused.
    profile.setPowerWithLimite(9);
    open(10);
    game.tap("beginBtn");
    game.run(popupMotion);
    EXPECT_TRUE(game.showsText("您的精力不够啦"));
    EXPECT_EQ(profile.getPower(), 9);
    EXPECT_FALSE(game.isChangingScene());
}

TEST_F(TheLevelBeginPopup, ChargesThePriceAndTakesTheTeamAndTheLevelToTheFight) {
    for (const auto& [level, price] : {std::pair{4, 5}, {10, 10}}) {
        // The player holds exactly the price, so a correct charge leaves 0, and the test also
        // shows that the exact amount is enough.
        profile.setPowerWithLimite(price);
        // The tap takes the popup away, and a weak handle can tell that without touching a
        // destroyed node.
        const Weak<CustomDataLayer> popup = open(level);
        game.tap("beginBtn");
        EXPECT_EQ(profile.getPower(), 0) << level;
        EXPECT_EQ(profile.getCurCustomTag(), level);
        EXPECT_FALSE(popup);

        const auto& fight = game.waitFor<LoadingScene>()->getGameData();
        EXPECT_EQ(fight.levelId, level);
        EXPECT_EQ(fight.vHeroIndex, std::vector{firstPetId});
        EXPECT_EQ(fight.vMonsterIndex, PveConfig::getByTag(level)->monsters);
        EXPECT_FALSE(fight.mapData.isEmpty());
        // The fight has replaced the page, so the next round needs a new one to hang its popup on.
        page = game.show(make<PageBase>(PageTag::Map));
    }
}

TEST_F(TheLevelBeginPopup, PutsTheShownPetOnTheTeamOrTakesItOff) {
    profile.setCustomTag(31);
    for (const int petId : {2, 3})
        profile.addPet(*PetConfig::getByTag(petId));
    auto* popup = open(31);
    ASSERT_EQ(popup->getTeam().size(), 3u);
    ASSERT_EQ(popup->getShownPet(), firstPetId);

    tapShownPet();
    EXPECT_EQ(popup->getTeam().size(), 2u);
    EXPECT_EQ(profile.getBattlePosOneTag(), 0) << "its slot is cleared";
    EXPECT_TRUE(game.showsText(std::to_string(powerOf(popup->getTeam()))));

    tapShownPet();
    EXPECT_EQ(popup->getTeam().front(), firstPetId) << "back into the first free slot";
    EXPECT_EQ(profile.getBattlePosOneTag(), firstPetId);

    // Three steps lead from pet 1 past 2 and 3 to pet 4, which was not added to the profile and so
    // cannot join.
    nextPet();
    nextPet();
    nextPet();
    ASSERT_EQ(popup->getShownPet(), 4);
    tapShownPet();
    EXPECT_TRUE(game.showsText("宠物未开启，无法上阵"));
    game.run(2);

    for (const auto* panel : {"pet1Panel", "pet2Panel", "pet3Panel"}) {
        game.tap(panel);
        game.run(0.6f);
    }
    ASSERT_TRUE(popup->getTeam().empty());
    // Pet 4 is still the one shown, so the refusal names it. One step back shows pet 3, which the
    // player owns, and the same button then asks for a pet to be chosen, because the team is
    // empty.
    game.tap("beginBtn");
    EXPECT_TRUE(game.showsText(PetConfig::getByTag(4)->name + "未开启，不能冒险"));
    game.run(2);
    game.tap("zuoBtn");
    game.run(2);
    game.tap("beginBtn");
    EXPECT_TRUE(game.showsText("请选择宠物冒险"));
    // Neither refused start was charged.
    EXPECT_EQ(profile.getPower(), 55);
}

TEST_F(TheLevelBeginPopup, SaysWhenTheTeamIsFull) {
    // The player owns a second pet, so the refusal comes from the team's size: at level 1 the
    // first pet alone fills it.
    profile.addPet(*PetConfig::getByTag(2));
    auto* popup = open(1);
    nextPet();
    ASSERT_EQ(popup->getShownPet(), 2);
    tapShownPet();
    EXPECT_TRUE(game.showsText("上阵宠物已满"));
    EXPECT_EQ(popup->getTeam(), std::vector{firstPetId});
}

TEST_F(TheLevelBeginPopup, SlidesTheOtherWayOnlyWhenTheTutorialAllows) {
    auto* popup = open(1);
    // While only a left swipe is allowed, the button that steps back does nothing and the one that
    // steps forward still works.
    Event::post(Event::changeAcceptAction, AcceptAction::SwipeLeft);
    game.tap("zuoBtn");
    game.run(0.6f);
    EXPECT_EQ(popup->getShownPet(), firstPetId);
    game.tap("youBtn");
    game.run(0.6f);
    EXPECT_EQ(popup->getShownPet(), 2);
}

TEST_F(TheLevelBeginPopup, LetsABoughtPetJoinTheTeamOnce) {
    profile.setCustomTag(11);
    auto* popup = open(11);
    nextPet();
    game.tap("getNowBtn");
    game.run(popupMotion);
    // The payment is held until the test answers it, which separates the press of the button from
    // the purchase.
    game.host().payments = playtest::TestHost::Payments::Hold;
    game.tap("unlockPetBtn");
    game.host().answerPayment(true);
    game.run(popupMotion);

    EXPECT_EQ(profile.getPet(), (std::vector{PetConfig::getByTag(1), PetConfig::getByTag(2)}));
    EXPECT_EQ(popup->getTeam(), (std::vector{1, 2}));
    EXPECT_TRUE(game.showsText(std::to_string(powerOf({1, 2}))));
}

TEST_F(TheLevelBeginPopup, BringsTheBestTeamBackFromALostFight) {
    profile.setCustomTag(11);
    for (const int petId : {2, 6})
        profile.addPet(*PetConfig::getByTag(petId));
    // The team is left weaker than it could be, with one pet in two places. The flag set next asks
    // the popup for the best team, which must then reach the popup, the shown pet and the profile
    // alike.
    profile.refreshBattleTeam({firstPetId});
    profile.setOpenBeginLayer(true);
    const std::vector<int> best = profile.getBestTeam();
    ASSERT_EQ(best.size(), 2u);

    auto* popup = open(11);
    EXPECT_EQ(popup->getTeam(), best);
    EXPECT_EQ(popup->getShownPet(), best.front());
    EXPECT_EQ(profile.getCurPetTag(), best.front());
    EXPECT_EQ(profile.getBattleTeam(), best);
}

TEST_F(TheLevelBeginPopup, SweepsOnlyLevelsOfThreeStarsAndReportsTheSweep) {
    const TemporaryFolder folder;
    analytics::setLogFile(folder.path() / "events.log");
    PveConfig::getByTag(4)->setStar(2);
    PropConfig::getByTag(ItemId::SweepTicket)->setItemNum(1);
    auto* twoStars = open(4);
    game.tap("wipeBtn");
    EXPECT_TRUE(game.showsText("3星评价的关卡才可以扫荡哦"));
    EXPECT_EQ(PropConfig::countOf(ItemId::SweepTicket), 1);
    EXPECT_EQ(profile.getPower(), 55);
    // The first popup must go before the second opens, or two buttons would share the name
    // wipeBtn.
    twoStars->removeFromParent();

    PveConfig::getByTag(4)->setStar(3);
    open(4);
    game.tap("wipeBtn");
    EXPECT_EQ(PropConfig::countOf(ItemId::SweepTicket), 0);
    // The log is read only after this update, which gives the recorded event the chance to reach
    // the file.
    analytics::update();
    EXPECT_NE(engine::files::readPlain(folder.path() / "events.log")->find("122\t地图扫荡副本第4关\n"),
              std::string::npos);
}

using TheLevelBeginPopupWithoutAMap = WithoutAMap;

TEST_F(TheLevelBeginPopupWithoutAMap, ChargesNothingAndStartsNoFight) {
    openBeginLayer(*page, mapless);
    game.run(0.6f);
    // Declared before the tap, so that the fault naming the level's map file is expected when the
    // start tries to read it.
    const ExpectFault named(Lang::format("level%d.map", mapless));
    game.tap("beginBtn");
    game.run(1);
    EXPECT_EQ(profile.getPower(), 55);
    EXPECT_FALSE(game.isChangingScene());
}

} // namespace
} // namespace tilewander
