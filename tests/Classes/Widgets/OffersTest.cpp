/*
 * Runs one test body over a table of trades. Each row sets the balances, opens an offer, confirms
 * it once and compares coins, stamina and diamonds afterwards, so paid and refused trades go
 * through the same steps.
 */
#include "Widgets/Offers.h"

#include "Classes/OnAPage.h"
#include "config/PetConfig.h"

namespace tilewander {
namespace {

struct Trade {
    const char* name;
    TipLayer* (*offer)(Node&);
    int held; ///< Both the coins and the stamina before the confirm.
    int diamonds;
    int coinsAfter, staminaAfter, diamondsAfter;
    const char* shown; ///< After the confirm.
};

// Fixes the amount at 1200 so that the function fits the pointer in Trade.
TipLayer* offerCoinsFor1200(Node& screen) {
    return offerCoins(screen, 1200);
}

// A pack is 500 coins for 10 diamonds. With 100 of 1200 coins, 1100 are missing, so three packs
// cost 30 diamonds and leave 1600 coins. With 29 diamonds two packs could be paid for, yet nothing
// is taken.
const Trade trades[] = {
    {"ThreePacksOfCoins", offerCoinsFor1200, 100, 35, 1600, 100, 5, "30钻石兑换1500金币"},
    {"ExactlyTwoPacks", offerCoinsFor1200, 200, 20, 1200, 200, 0, "拥有0钻石"},
    {"DiamondsForOnlySomePacks", offerCoinsFor1200, 100, 29, 100, 100, 29, "您的钻石不够啦"},
    {"NoCoinsMissing", offerCoinsFor1200, 1200, 50, 1200, 1200, 50, ""},
    {"OnePackOfCoins", offerCoinPack, 7, 10, 507, 7, 0, "兑换金币x500"},
    {"Stamina", offerStamina, 3, 5, 3, 33, 0, "您的精力不够啦"},
    {"StaminaWithoutDiamonds", offerStamina, 3, 4, 3, 3, 4, "您的钻石不够啦"},
    {"StaminaAtItsCap", offerStaminaPack, 100, 9, 100, 100, 9, "不能再兑换"},
};

class Offers : public OnAPage, public testing::WithParamInterface<Trade> {};

TEST_P(Offers, TakeTheWholePriceOnceOrNothing) {
    const Trade& trade = GetParam();
    PetConfig::getByTag(firstPetId)->setPetLevel(25);
    profile.setCoin(trade.held);
    profile.setPowerWithLimite(trade.held);
    profile.setDiamond(trade.diamonds);

    const Weak<TipLayer> dialog = trade.offer(*page);
    confirm();
    // The text is looked for before the run below gives the dialog time to go.
    EXPECT_TRUE(game.showsText(trade.shown));
    game.run(3);

    EXPECT_FALSE(dialog);
    EXPECT_EQ(profile.getCoin(), trade.coinsAfter);
    EXPECT_EQ(profile.getPower(), trade.staminaAfter);
    EXPECT_EQ(profile.getDiamond(), trade.diamondsAfter);
}

INSTANTIATE_TEST_SUITE_P(, Offers, testing::ValuesIn(trades),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace tilewander
