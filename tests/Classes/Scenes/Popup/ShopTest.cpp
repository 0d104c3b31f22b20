/*
 * Checks buying, refreshing and closing in the shop against a stall whose offers are fixed
 * beforehand. The fixture writes the offers into the profile, reads the data and shows a page; a
 * test then sets its money, opens the shop and taps by slot. Purchases and refreshes run from
 * tables in which a shortage must leave money and goods as they were. Derived fixtures change only
 * the stall or the kind of page.
 */
#include "Scenes/Popup/ShopLayer.h"

#include "Classes/OnAPage.h"
#include "Core/HonorModel.h"
#include "Core/Lang.h"
#include "Scenes/Popup/PropDetailLayer.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/TipLayer.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/ShopConfig.h"

#include <algorithm>

namespace tilewander {
namespace {

/// Small books for 300 coins, medium books for 360, large books for 12 diamonds, potions for 180 coins and a
/// large potion for 10 diamonds, after three pieces for 900 coins.
const std::vector<int> usualStall{1, 11, 13, 15, 17, 21};

/// A shop whose stall holds the given offers, opened on a page.
class Shop : public testing::Test {
protected:
    static constexpr float opening = 1.2f;
    // Times in seconds to let the motion finish before the next tap; opening the shop takes longer
    // than its smaller popups.
    static constexpr float popupMotion = 0.6f;

    // Slots beyond the given offers are stored as 0, which stands for an empty slot. All slots are
    // written before the data is read and the page is shown, so the shop opens on these goods.
    explicit Shop(const std::vector<int>& stall = usualStall, PageTag pageTag = PageTag::Main) {
        for (int slot = 0; slot < UserData::shopSlots; ++slot)
            profile.setShopItem(slot, slot < std::ssize(stall) ? stall[slot] : 0);
        profile.readData();
        page = game.show(make<PageBase>(pageTag));
    }

    ShopLayer* open() {
        auto* shop = openPopup<ShopLayer>(*page, PopupTag::shop, "shop.json");
        game.run(opening);
        return shop;
    }

    // Slots count from 1, like the buttons. The detail popup needs its motion before the buy
    // button can be tapped, and the caller must run the game afterwards to let the purchase
    // finish.
    void buySlot(int slot) {
        game.tap(Lang::format("Button_%d", slot));
        game.run(popupMotion);
        game.tap("sureBuyBtn");
    }

    static ShopConfig& offer(int tag) { return *ShopConfig::getByTag(tag); }

    // The members are built in this order, so the driver exists before the profile is fetched, and
    // both exist before the constructor body uses them.
    playtest::Driver game{{.launch = false}};
    UserData& profile = *UserData::getInstance();
    PageBase* page = nullptr;
};

TEST_F(Shop, OpensOnTheGoodsOnDisplayAndDrawsNoNewOnes) {
    open();
    EXPECT_EQ(profile.getShopItem(), usualStall);
    EXPECT_TRUE(game.showsText("初级技能书x5"));
    EXPECT_TRUE(game.find("Button_6")->isVisible());
}

// One row of money before, money after and items received. An itemsAfter of 0 also marks the row
// as a refused purchase.
struct Purchase {
    const char* name;
    int slot;
    int coins, diamonds;
    int coinsAfter, diamondsAfter;
    ItemId item;
    int itemsAfter;
};

// Slot 2 holds offer 11, five small books for 300 coins: with 300 the balance drops to 0, with 299
// it stays. The 50 diamonds of the second row must not be used in place of the missing coin.
const Purchase purchases[] = {
    {"ForCoins", 2, 300, 0, 0, 0, ItemId::SmallSkillBook, 5},
    {"ForTooFewCoins", 2, 299, 50, 299, 50, ItemId::SmallSkillBook, 0},
    {"ForDiamonds", 4, 1000, 12, 1000, 0, ItemId::LargeSkillBook, 3},
    {"ForTooFewDiamonds", 4, 1000, 11, 1000, 11, ItemId::LargeSkillBook, 0},
};

class ShopPurchase : public Shop, public testing::WithParamInterface<Purchase> {};

TEST_P(ShopPurchase, TakesThePriceOnceWhenItIsThere) {
    const Purchase& trade = GetParam();
    profile.setCoin(trade.coins);
    profile.setDiamond(trade.diamonds);
    open();
    buySlot(trade.slot);
    game.run(0.1f);
    game.tap("sureBuyBtn"); // A second tap must neither pay nor give again.
    game.run(2);

    EXPECT_EQ(profile.getCoin(), trade.coinsAfter);
    EXPECT_EQ(profile.getDiamond(), trade.diamondsAfter);
    EXPECT_EQ(PropConfig::countOf(trade.item), trade.itemsAfter);
    const bool bought = trade.itemsAfter > 0;
    EXPECT_EQ(offer(usualStall[trade.slot - 1]).getHasBuy(), bought);
    // The counter goes up by the items received and not by purchases, so one buy of five books
    // counts 5.
    EXPECT_EQ(HonorModel::getInstance()->getBuyPropNum(), trade.itemsAfter);
    // A shortage leaves the detail open under the offer of what is missing.
    EXPECT_EQ(game.tryFind<PropDetailLayer>() != nullptr, !bought);
    EXPECT_EQ(game.tryFind<TipLayer>() != nullptr, !bought);
}

// The names become part of the test names, so GoogleTest needs them unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, ShopPurchase, testing::ValuesIn(purchases),
                         [](const auto& test) { return test.param.name; });

TEST_F(Shop, ASoldSlotOnlySaysSo) {
    // The offer is marked as sold before the shop opens, and there are coins enough, so only the
    // sold mark can stop the purchase.
    offer(11).setHasBuy(true);
    profile.setCoin(1000);
    open();
    game.tap("Button_2");
    game.run(0.1f);
    EXPECT_TRUE(game.tryFind<SysTipLayer>());
    EXPECT_TRUE(game.showsText("此商品已售罄"));
    EXPECT_FALSE(game.tryFind<PropDetailLayer>());
    EXPECT_EQ(profile.getCoin(), 1000);
}

TEST_F(Shop, BuyingTheLastUnsoldSlotBringsNewGoodsForNothing) {
    // Offer 21 in slot 6 is the one left unsold, and the 10 diamonds are exactly its price.
    for (const int tag : {1, 11, 13, 15, 17})
        offer(tag).setHasBuy(true);
    profile.setCoin(500);
    profile.setDiamond(10);
    open();
    buySlot(6);
    game.run(2);

    EXPECT_EQ(profile.getDiamond(), 0);
    // The 500 coins would cover a paid refresh, so their staying whole shows that the new goods
    // were free.
    EXPECT_EQ(profile.getCoin(), 500);
    EXPECT_NE(profile.getShopItem(), usualStall);
    EXPECT_TRUE(std::ranges::none_of(profile.getShopItem(), [](int tag) { return offer(tag).getHasBuy(); }));
}

struct Refresh {
    const char* name;
    int vipPoints;
    int coins;
    int coinsAfter;
    bool redrawn;
};

// A refresh costs 100 coins, so 130 leaves 30; with 150 VIP points it costs 50. The rows with 99
// and 49 coins sit one below these prices.
const Refresh refreshes[] = {
    {"ForAHundredCoins", 0, 130, 30, true},
    {"ForFiftyFromVipTwo", 150, 50, 0, true},
    {"NotWithTooFewCoins", 0, 99, 99, false},
    {"NotForVipTwoWithTooFewCoins", 150, 49, 49, false},
};

class ShopRefresh : public Shop, public testing::WithParamInterface<Refresh> {};

TEST_P(ShopRefresh, DrawsSixNewGoodsForItsPrice) {
    const Refresh& refresh = GetParam();
    profile.setCurVipExp(refresh.vipPoints);
    profile.setCoin(refresh.coins);
    open();
    game.tap("tipBtn");
    game.run(1);

    EXPECT_EQ(profile.getCoin(), refresh.coinsAfter);
    EXPECT_EQ(profile.getShopItem() != usualStall, refresh.redrawn);
    // A refused refresh must not be counted either.
    EXPECT_EQ(HonorModel::getInstance()->getRefreshShopCount(), refresh.redrawn ? 1 : 0);
    EXPECT_EQ(game.tryFind<TipLayer>() != nullptr, !refresh.redrawn) << "the offer of coins";
}

INSTANTIATE_TEST_SUITE_P(, ShopRefresh, testing::ValuesIn(refreshes),
                         [](const auto& test) { return test.param.name; });

// With 150 VIP points the refresh costs 50, so 10 coins are missing from 40. The exchange still
// gives a whole pack of 450 for 10 diamonds, which makes 490.
TEST_F(Shop, TheCoinsMissingForARefreshAreBoughtInWholePacks) {
    PetConfig::getByTag(firstPetId)->setPetLevel(10);
    profile.setCurVipExp(150);
    profile.setCoin(40);
    profile.setDiamond(20);
    open();
    game.tap("tipBtn");
    game.run(popupMotion);
    game.tap("Button_14");
    game.run(3);

    EXPECT_EQ(profile.getCoin(), 490);
    EXPECT_EQ(profile.getDiamond(), 10);
    EXPECT_EQ(profile.getShopItem(), usualStall) << "the exchange buys coins, not a refresh";
}

class ShortStall : public Shop {
protected:
    // Two offers leave slots 3 to 6 empty.
    ShortStall() : Shop({1, 11}) {}
};

TEST_F(ShortStall, HidesTheSlotsThatTheRollLeftEmpty) {
    open();
    EXPECT_TRUE(game.find("Button_2")->isVisible());
    for (int slot = 3; slot <= UserData::shopSlots; ++slot)
        EXPECT_FALSE(game.tryFind(Lang::format("Button_%d", slot))) << slot;
}

class ShopAfterADefeat : public Shop {
protected:
    // The goods are the usual ones; the battle page beneath is what differs.
    ShopAfterADefeat() : Shop(usualStall, PageTag::Battle) {}
};

TEST_F(ShopAfterADefeat, TellsTheResultScreenWhenItCloses) {
    // The listener has to exist before the shop closes, or the event would pass uncounted.
    const Posts refreshes(Event::refreshFailTip);
    open();
    game.tap("closeBtn");
    game.run(1);
    EXPECT_EQ(refreshes.count(), 1);
}

} // namespace
} // namespace tilewander
