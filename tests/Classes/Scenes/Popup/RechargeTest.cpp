/*
 * Plays purchases through the recharge page, the first-gift popup, the limited package and the VIP
 * gifts, and checks what the profile receives. The test host holds a payment until the test
 * answers it, so a tap only asks and the goods come after answerPayment. Balances are compared
 * with the values noted when the fixture was built. Several tests tap or pay a second time to show
 * that nothing is credited twice.
 */
#include "Scenes/Popup/RechargeLayer.h"

#include "Classes/OnAPage.h"
#include "Core/IosAndroid.h"
#include "Core/Lang.h"
#include "Scenes/Popup/FirstGiftLayer.h"
#include "Scenes/Popup/LimitedPackageLayer.h"
#include "Scenes/Popup/VipPrivilegeLayer.h"
#include "config/ChargeConfig.h"
#include "config/PropConfig.h"

namespace tilewander {
namespace {

class Recharge : public OnAPage {
protected:
    // With payments held, a test chooses success or failure itself and can look at the codes asked
    // for before it answers.
    Recharge() { game.host().payments = playtest::TestHost::Payments::Hold; }

    void open(std::string_view layoutFile = "transfer.json") {
        openPopup<RechargeLayer>(*page, Node::noTag, layoutFile);
        game.run(popupMotion);
    }

    /// Brings the lower tiers into view.
    void scrollDown() {
        const Rect list = game.find("transferScrollLayer")->getWorldBoundingBox();
        // The finger moves up from the middle by half the height of the list, which carries the
        // content up with it.
        game.swipe(list.centre(), list.centre() + Point{0, list.size.height / 2}, 0.5f);
        game.run(1);
    }

    /// The first-recharge gift: coins, medium potions and sweep tickets.
    void expectFirstGift(int times) {
        // Coins are compared with the starting balance, but the potions and tickets as plain
        // totals, so a test using this must start with none of them. With times at 1 it expects
        // 5000 more coins, 5 potions and 10 tickets.
        EXPECT_EQ(profile.getCoin(), coins + times * 5000);
        EXPECT_EQ(PropConfig::countOf(ItemId::MediumPotion), times * 5);
        EXPECT_EQ(PropConfig::countOf(ItemId::SweepTicket), times * 10);
    }

    // These are read while the fixture is being built, before a test body can change the profile.
    const int coins = profile.getCoin();
    const int diamonds = profile.getDiamond();
};

TEST_F(Recharge, ATierEarnsItsBaseDiamondsAsVipPointsAndGivesThemWithThePresent) {
    open();
    scrollDown();
    game.tap("Image_9");
    EXPECT_EQ(game.host().payCodes, std::vector<std::string>{"002"});
    game.host().answerPayment(true);
    game.run(1);

    // Tiers count from 0 and their pay codes from 1, so the code 002 belongs to item 1.
    const PayItem tier = profile.getPayItem(1);
    EXPECT_EQ(profile.getDiamond(), diamonds + tier.diamond + tier.presentDiamond);
    // The present is left out of the VIP points, although it is paid out with the base diamonds.
    EXPECT_EQ(profile.getCurVipExp(), tier.diamond);
    EXPECT_TRUE(profile.getFirstChargeAchieve());
    EXPECT_TRUE(game.find("reciveBtn")->isVisible());
    EXPECT_FALSE(game.tryFind("transferReceiveBtn"));
}

TEST_F(Recharge, AFailedOrUnaskedPaymentGivesNothing) {
    open();
    game.tap("Image_14");
    game.host().answerPayment(false);
    // This payment is started directly and not by a button of the page, so even its success must
    // add nothing.
    IosAndroid::toIns()->pay(PayIndex::DiamondTier3);
    game.host().answerPayment(true);
    game.run(1);
    EXPECT_EQ(profile.getDiamond(), diamonds);
    EXPECT_EQ(profile.getCurVipExp(), 0);
    EXPECT_FALSE(profile.getFirstChargeAchieve());
}

TEST_F(Recharge, TellsWhatTheNextLevelCostsInWholeYuan) {
    const struct {
        int points;
        const char* shown;
        bool nextLevelShown;
    } cases[] = {{125, "再充值3元，升级至", true}, {1000, "已达到最高级", false}};
    for (const auto& [points, shown, nextLevelShown] : cases) {
        profile.setCurVipExp(points);
        open();
        EXPECT_TRUE(game.showsText(shown)) << points;
        EXPECT_EQ(game.tryFind("vipUpgardeLevel") != nullptr, nextLevelShown) << points;
        // The page is closed before the next case, so that lookups by name find the newly opened
        // page.
        game.tap("closeBtn");
        game.run(1);
    }
}

TEST_F(Recharge, TheFirstGiftIsClaimedOnceAfterAPayment) {
    open();
    EXPECT_FALSE(game.tryFind("reciveBtn"));
    game.tap("transferReceiveBtn");
    EXPECT_EQ(game.host().payCodes, std::vector<std::string>{"001"});
    game.host().answerPayment(true);
    game.run(1);
    // Kept to show below that claiming the gift adds no diamonds of its own.
    const int paid = profile.getDiamond();
    const PayItem tier = profile.getPayItem(0);
    EXPECT_EQ(paid, diamonds + tier.diamond + tier.presentDiamond) << "credited once, by the page";

    game.tap("reciveBtn");
    game.run(5);
    expectFirstGift(1);
    EXPECT_TRUE(profile.getFirstChargeFinish());
    EXPECT_FALSE(game.tryFind("package"));
    EXPECT_EQ(profile.getDiamond(), paid);
    EXPECT_EQ(profile.getCurVipExp(), 0) << "a quick recharge earns no VIP points";

    game.tap("closeBtn");
    game.run(1);
    open();
    EXPECT_FALSE(game.tryFind("package")) << "a claimed gift is not offered again";
}

TEST_F(Recharge, TheFirstGiftPopupFollowsAQuickRecharge) {
    openPopup<FirstGiftLayer>(*page, Node::noTag, "firstTransfer.json")->initFirstGift();
    game.run(popupMotion);
    EXPECT_FALSE(game.tryFind("reciveBtn"));
    game.tap("transferReceiveBtn");
    game.host().answerPayment(true);
    game.run(1);

    game.tap("reciveBtn");
    // The second tap comes with no run of the game in between, and the gift must still arrive only
    // once.
    game.tap("reciveBtn");
    game.run(5);
    expectFirstGift(1);
    EXPECT_TRUE(profile.getFirstChargeFinish());
    EXPECT_FALSE(game.tryFind<FirstGiftLayer>()) << "it closes after the claim";
}

TEST_F(Recharge, TheLimitedPackageIsBoughtOnceAndItsButtonStaysOffAfterAFailure) {
    const int stamina = profile.getPower();
    openPopup<LimitedPackageLayer>(*page, Node::noTag, "present.json")->initData(true);
    game.run(popupMotion);
    game.tap("buyBtn");
    game.host().answerPayment(false);
    // The button stays off after the failed payment, so this tap asks for nothing and the host has
    // still seen a single code.
    game.tap("buyBtn");
    EXPECT_EQ(game.host().payCodes.size(), 1u);
    EXPECT_EQ(profile.getDiamond(), diamonds);

    // A newly opened popup has a working button again, so the purchase can be repeated after a
    // failure.
    openPopup<LimitedPackageLayer>(*page, Node::noTag, "present.json")->initData(false);
    game.run(popupMotion);
    game.tap("buyBtn");
    game.host().answerPayment(true);
    game.run(5);
    EXPECT_EQ(profile.getDiamond(), diamonds + 100);
    EXPECT_EQ(profile.getPower(), stamina + 100) << "above the cap";
    EXPECT_EQ(PropConfig::countOf(ItemId::MediumPotion), 10);
    EXPECT_TRUE(profile.getLimitePackageFinish());
}

class VipGifts : public Recharge {
protected:
    VipGifts() {
        // The points must be in place before the popup opens; 300 of them make level 3, which the
        // test asserts first.
        profile.setCurVipExp(300);
        openPopup<VipPrivilegeLayer>(*page, Node::noTag, "vip.json");
        game.run(popupMotion);
    }

    // A level counts as claimable while its receive button can be found, so both a level not yet
    // reached and a gift already taken give false.
    bool claimable(int level) { return game.tryFind(Lang::format("vip%dReceiveBtn", level)) != nullptr; }
};

TEST_F(VipGifts, EachReachedLevelGivesItsGiftOnce) {
    ASSERT_EQ(profile.getVipLevel(), 3);
    EXPECT_TRUE(claimable(1) && claimable(2) && claimable(3));
    EXPECT_FALSE(claimable(4));

    auto* button = game.find("vip1ReceiveBtn");
    // The node is looked up once and tapped twice, because after the claim a lookup by name would
    // no longer find it.
    game.tap(button);
    game.tap(button);
    game.run(4);
    EXPECT_EQ(profile.getCoin(), coins + ChargeConfig::getByTag(1)->coinNum);
    EXPECT_EQ(PropConfig::countOf(ItemId::SmallPotion), 10);
    EXPECT_TRUE(profile.getHasGetVipGift(1));
    EXPECT_TRUE(game.tryFind("vip1Received"));
    EXPECT_TRUE(!claimable(1) && claimable(2) && claimable(3));
    // The gifts of levels 2 and 3 are still waiting, so the count must not have dropped to zero.
    EXPECT_GT(profile.getVipPackageNum(), 0);
}

} // namespace
} // namespace tilewander
