/*
 * Opens the result popup of a battle won or lost and checks what it pays, which level it unlocks,
 * and what its replay, skip, sweep and pet offers cost and give. Stars, loot, stamina and the
 * newest level are put into the profile and configs first, because the popup works from them. The
 * fixture then runs the whole closing sequence, so rewards are credited and buttons are up before
 * a test taps. Purchases are held open at the test host until the test answers them.
 */
#include "Scenes/Popup/GameResultLayer.h"

#include "Classes/OnAPage.h"
#include "Classes/Scenes/WithoutAMap.h"
#include "Core/Lang.h"
#include "Rules/PetGrowth.h"
#include "Rules/Victory.h"
#include "Scenes/LoadingScene.h"
#include "Widgets/Purchases.h"
#include "analytics/Analytics.h"
#include "config/ExpConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "support/FaultLog.h"
#include "support/TemporaryFolder.h"

namespace tilewander {
namespace {

/// Long enough for the stars, the landing, the bars and the loot, or for the mushroom and the tip.
constexpr float wholeSequence = 8;

// Hands over the outcome and the level before the layout is loaded, then puts the popup on the
// page. No time is run, so a caller has to let the sequence play before it looks for buttons.
GameResultLayer* openResult(Node& page, bool win, int level) {
    auto* popup = GameResultLayer::create();
    popup->initData(win, level);
    popup->initPopup("victorylose.json", false);
    page.addChild(popup, zOrder::popup, PopupTag::battleResult);
    return popup;
}

class TheResultPopup : public OnAPage {
protected:
    TheResultPopup() { page = game.show(make<PageBase>(PageTag::Battle)); }

    // Returns after the sequence has played, so whatever a test wants the popup to reckon with
    // must be set before this call.
    GameResultLayer* open(bool win, int level) {
        auto* popup = openResult(*page, win, level);
        game.run(wholeSequence);
        return popup;
    }
};

TEST_F(TheResultPopup, PaysAWinByTheBestStarsOnceWithOneOfEachOfFiveItems) {
    PveConfig& level = *PveConfig::getByTag(3);
    level.setStar(3);
    profile.setCustomTag(3);
    profile.setVipLevel(0);
    // From a balance of 0, the coins at the end are the payment itself. Three stars must give the
    // level's full moneyReward, without the 50 of the loot's coin entry on top.
    profile.setCoin(0);
    // Eight items are offered, three of each, to reach both limits: five kinds at most, and one of
    // each. The first five end at 1 and the last three at 0.
    const std::vector<ItemId> found{ItemId::SmallPotion,    ItemId::MediumPotion, ItemId::SmallSkillBook,
                                    ItemId::Hammer,         ItemId::LargePotion,  ItemId::MediumSkillBook,
                                    ItemId::LargeSkillBook, ItemId::SweepTicket};
    std::vector<PveRewardItem> loot{{ItemId::Coin, 50}};
    for (const ItemId item : found)
        loot.push_back({item, 3});
    profile.addRewardItem(loot);
    PetConfig& pet = *PetConfig::getByTag(firstPetId);
    const auto need = [](int petLevel) { return ExpConfig::getByTag(petLevel)->upgradeExp; };
    // Worked out before the popup opens, because the popup changes the pet's level and experience
    // that this starts from.
    const auto grown = rules::gainExp({pet.getPetLevel(), pet.getPetExpDelta()},
                                      rules::victoryExp(level.expReward, 3, 0), need, rules::maxPetLevel);

    open(true, 3);
    EXPECT_EQ(profile.getCustomTag(), 4) << "a win on the newest level opens the next";
    EXPECT_EQ(profile.getCoin(), level.moneyReward);
    for (std::size_t index = 0; index < found.size(); ++index)
        EXPECT_EQ(PropConfig::countOf(found[index]), index < 5 ? 1 : 0) << toInt(found[index]);
    EXPECT_EQ((rules::PetProgress{pet.getPetLevel(), pet.getPetExpDelta()}), grown);
    EXPECT_TRUE(level.getFirstWin());

    // Closing the result and the pet's upgrade gives the popup further occasions to pay, and the
    // balance must not move.
    Event::post(Event::closeGameResultLayer);
    Event::post(Event::closePetUpgrade);
    game.run(2);
    EXPECT_EQ(profile.getCoin(), level.moneyReward) << "credited once";
    game.tap("nextBtn");
    EXPECT_TRUE(profile.getGameToMap());
    EXPECT_TRUE(game.isChangingScene());
}

TEST_F(TheResultPopup, CentresTheLootOnItsPlate) {
    PveConfig::getByTag(3)->setStar(3);
    profile.setCustomTag(3);
    profile.addRewardItem({{ItemId::Coin, 50}, {ItemId::Hammer, 1}});
    auto& layout = *open(true, 3)->getLayout();
    const ui::Widget& first = *layout.find("dropBg_1");
    const ui::Widget& second = *layout.find("dropBg_2");
    ASSERT_TRUE(first.isVisible() && second.isVisible());
    EXPECT_FALSE(layout.find("dropBg_3")->isVisible());
    // A child's place counts from its parent's anchor, the plate's middle.
    EXPECT_FLOAT_EQ(first.getPosition().x + second.getPosition().x, 0);
    // The badges are moved along with their plates: both must keep the same offset from their own
    // slot.
    EXPECT_FLOAT_EQ(layout.find("numBg_1")->getPosition().x - first.getPosition().x,
                    layout.find("numBg_2")->getPosition().x - second.getPosition().x)
        << "each count keeps to its slot";
}

TEST_F(TheResultPopup, LeavesTheNewestLevelAloneAfterAWinOnAnOlderOne) {
    // Level 2 lies well behind the newest level, 6, so winning it pays coins by its one star but
    // opens nothing.
    profile.setCustomTag(6);
    PveConfig::getByTag(2)->setStar(1);
    open(true, 2);
    EXPECT_EQ(profile.getCustomTag(), 6);
    EXPECT_EQ(profile.getCoin(), rules::victoryCoins(PveConfig::getByTag(2)->moneyReward, 1, 0));
}

TEST_F(TheResultPopup, RefusesAReplayWithoutTheStaminaAndChargesNothing) {
    // Seven is less than the price of level 15, so the tap must bring up the notice and leave the
    // stamina at 7.
    profile.setPowerWithLimite(7);
    open(false, 15);
    game.tap("restartBtn");
    game.run(popupMotion);
    EXPECT_TRUE(game.showsText("您的精力不够啦"));
    EXPECT_EQ(profile.getPower(), 7);
    EXPECT_FALSE(game.isChangingScene());
}

TEST_F(TheResultPopup, ReplaysALevelForItsPrice) {
    profile.setPowerWithLimite(12);
    open(false, 12);
    game.tap("restartBtn");
    // The replay of level 12 costs 5, and 12 - 5 = 7 is already taken at the tap, before the
    // loading scene appears.
    EXPECT_EQ(profile.getPower(), 7);
    EXPECT_EQ(game.waitFor<LoadingScene>()->getGameData().levelId, 12);
}

TEST_F(TheResultPopup, SellsASkipThatGivesThreeStarsAndMovesTheNewestLevelOn) {
    profile.setCustomTag(5);
    open(false, 2);
    // With payments held, the purchase stays pending until answerPayment, so the reward can be
    // tied to a paid answer.
    game.host().payments = playtest::TestHost::Payments::Hold;
    game.tap("passBtn");
    game.host().answerPayment(true);
    EXPECT_EQ(PveConfig::getByTag(2)->getStar(), 3);
    // The skipped level is 2, yet the newest level goes from 5 to 6.
    EXPECT_EQ(profile.getCustomTag(), 6);
    EXPECT_TRUE(game.isChangingScene());
}

TEST_F(TheResultPopup, SweepsOnlyAThreeStarLevelAndReportsTheSweep) {
    const TemporaryFolder folder;
    analytics::setLogFile(folder.path() / "events.log");
    PropConfig::getByTag(ItemId::SweepTicket)->setItemNum(2);
    profile.setPowerWithLimite(20);
    profile.setCustomTag(9);
    // Two levels whose end the tutorial leaves alone.
    PveConfig::getByTag(7)->setStar(2);
    PveConfig::getByTag(8)->setStar(3);

    auto* twoStars = open(true, 7);
    game.tap("wipeBtn");
    game.run(popupMotion);
    EXPECT_TRUE(game.showsText("3星评价的关卡才可以扫荡哦"));
    EXPECT_EQ(PropConfig::countOf(ItemId::SweepTicket), 2);
    // The first popup goes before the second opens, so that "wipeBtn" names a single button.
    twoStars->removeFromParent();
    game.run(3);

    open(true, 8);
    game.tap("wipeBtn");
    EXPECT_EQ(PropConfig::countOf(ItemId::SweepTicket), 1);
    // A sweep costs one ticket and 5 stamina: 20 - 5 = 15. The refused sweep of the two-star level
    // has taken nothing, or less would be left.
    EXPECT_EQ(profile.getPower(), 15);
    // The log is updated before the file is read, so the event has been written out by then.
    analytics::update();
    EXPECT_NE(engine::files::readPlain(folder.path() / "events.log")->find("122\t成功扫荡副本第8关\n"),
              std::string::npos);
}

TEST_F(TheResultPopup, TellsThePiecesBarsOfAPetPieceFoundAndOfNothingElse) {
    profile.setCustomTag(9);
    PveConfig::getByTag(7)->setStar(1);
    // Pairs an item found with the number of refreshes expected: a hammer gives 0 and a pet piece
    // gives 1.
    for (const auto& [found, refreshes] : {std::pair{ItemId::Hammer, 0}, {pieceOf(2), 1}}) {
        profile.addRewardItem({{ItemId::Coin, 10}, {found, 1}});
        // Made anew in each round, after the loot is added and before the popup opens, so it
        // counts the posts of this opening alone.
        const Posts pieces(Event::refreshPieceProBar);
        auto* popup = open(true, 7);
        EXPECT_EQ(pieces.count(), refreshes) << toInt(found);
        popup->removeFromParent();
        game.run(1);
    }
}

TEST_F(TheResultPopup, ShowsNoTipForAPetAtTheHighestLevelButStillItsButtons) {
    // A pet at the highest level leaves the lost battle without a tip. The buttons must not depend
    // on the tip having been shown.
    PetConfig::getByTag(firstPetId)->setPetLevel(rules::maxPetLevel);
    open(false, 2);
    EXPECT_FALSE(game.tryFind("tip_image"));
    EXPECT_TRUE(game.tryFind("restartBtn"));
    EXPECT_TRUE(game.tryFind("passBtn"));
}

TEST_F(TheResultPopup, GivesAPetBoughtFromItsTipOnceAndPutsItOnTheTeam) {
    // Another screen that sells pets stays out of this purchase.
    auto* otherScreen = Node::create();
    page->addChild(otherScreen, 0, 7);
    // This listener waits for the same event and would credit pet 7. The profile is later expected
    // to hold pets 1 and 6 alone, which fails if it answers as well.
    whenPaid(*otherScreen, Event::unlockPetPaySuccess, [otherScreen] { creditBoughtPet(*otherScreen, 7); });

    open(false, 2);
    ASSERT_EQ(game.find<ui::Label>("tip")->getText(), "解锁更高星级的宠物，培养并上阵，闯关一路势如破竹哦！");
    constexpr int stageThreePet = 6;
    game.tap("tip_image");
    game.run(popupMotion);
    game.host().payments = playtest::TestHost::Payments::Hold;
    game.tap("unlockPetBtn");
    game.host().answerPayment(true);
    game.run(popupMotion);

    // Comparing the whole list catches a pet given twice as well as one given by the other screen.
    EXPECT_EQ(profile.getPet(), (std::vector{PetConfig::getByTag(1), PetConfig::getByTag(stageThreePet)}));
    EXPECT_EQ(profile.getBattleTeam(), std::vector{stageThreePet}) << "in place of the weaker pet";
    EXPECT_TRUE(game.showsText("失败乃成功之母")) << "the pet's gift holds potions enough for a level";
}

using TheResultPopupWithoutAMap = WithoutAMap;

// Stamina must still be 55 after the tap, so the level's map has to be found absent before the
// price is taken.
TEST_F(TheResultPopupWithoutAMap, ReplaysNothingAndChargesNothing) {
    openResult(*page, false, mapless);
    game.run(wholeSequence);
    // Declared before the tap, so it is in place when the fault naming this map is raised.
    const ExpectFault named(Lang::format("level%d.map", mapless));
    game.tap("restartBtn");
    game.run(1);
    EXPECT_EQ(profile.getPower(), 55);
    EXPECT_FALSE(game.isChangingScene());
}

} // namespace
} // namespace tilewander
