// Lost fights played by touches from the launch: the revive, each advice of the defeat and where it leads,
// the replay, and a fight left through the pause.
#include "Classes/Scenes/Road.h"
#include "Core/HonorModel.h"
#include "Core/UserData.h"
#include "Rules/Moves.h"
#include "Rules/PetGrowth.h"
#include "Rules/Prices.h"
#include "Rules/Victory.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/Popup/GamePauseLayer.h"
#include "Scenes/Popup/PetLevelUpLayer.h"
#include "Scenes/Popup/PetSkillUpLayer.h"
#include "Scenes/Popup/PetStageUpLayer.h"
#include "Scenes/Popup/ShopLayer.h"
#include "Scenes/Popup/UnlockPetLayer.h"
#include "Widgets/TipLayer.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "config/ShopConfig.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <functional>

namespace tilewander {
namespace {

using namespace road;

/// A level that no tutorial step waits for, at its everyday price.
constexpr int level = 13;
constexpr int price = 5;
// The pet that ownStrongPet leaves out of the team, and that the advised team must then include.
constexpr int strongPetId = 3;

UserData& profile() {
    return *UserData::getInstance();
}

PetConfig& firstPet() {
    return *PetConfig::getByTag(firstPetId);
}

/// What a lost fight may change, read from the profile.
struct Balances {
    int stamina = 0;
    int coins = 0;
    int diamonds = 0;
    int newestLevel = 0;
    int stars = 0;

    // Reads the stars from the record of the level under test, also when the player's newest level
    // is a later one.
    static Balances now() {
        return {.stamina = profile().getPower(),
                .coins = profile().getCoin(),
                .diamonds = profile().getDiamond(),
                .newestLevel = profile().getCustomTag(),
                .stars = PveConfig::getByTag(level)->getStar()};
    }
    // Comparing all the fields at once makes a test fail on a change it did not expect, such as
    // diamonds spent by a start.
    bool operator==(const Balances&) const = default;
};

// Lets a failed comparison print the amounts by name.
std::ostream& operator<<(std::ostream& out, const Balances& b) {
    return out << "stamina " << b.stamina << ", coins " << b.coins << ", diamonds " << b.diamonds
               << ", level " << b.newestLevel << ", stars " << b.stars;
}

// Works on its own copy, so the balances noted before the fight stay as they were for later
// comparisons.
Balances charged(Balances balances, int stamina) {
    balances.stamina -= stamina;
    return balances;
}

/// The player has reached the level and holds nothing that the advice of a defeat would count.
void reachTheLevel() {
    UserData& player = profile();
    player.setCustomTag(level);
    player.setBackTag(level);
    player.setCurCustomTag(level);
    // The stamina is filled to the maximum of the player's VIP level, so that the start can be
    // paid. Tests that need a shortage lower it afterwards.
    player.setPowerWithLimite(UserData::getMaxPower(player.getVipLevel()));
    player.setDiamond(100);
    player.setCoin(0);
    for (const ItemId item :
         {ItemId::SmallPotion, ItemId::MediumPotion, ItemId::LargePotion, ItemId::SmallSkillBook,
          ItemId::MediumSkillBook, ItemId::LargeSkillBook, pieceOf(firstPetId)})
        PropConfig::getByTag(item)->setItemNum(0);
}

/// From the launch to the first move of the level's fight.
class ALostFight : public ARoad {
protected:
    // The order matters. The launch comes first, and the profile is changed once the main page is
    // up; prepare runs after reachTheLevel so that it can override what that resets, such as an
    // item count of 0. The balances are noted last before the map, so that the price of the start
    // shows as a difference.
    GameScene& fightTheLevel(const std::function<void()>& prepare = [] {}) {
        MainScene& home = reachMainPage(game);
        reachTheLevel();
        prepare();
        before = Balances::now();
        MapScene& map = reachMap(game, home);
        openLevel(game, map, level);
        return beginFight(game);
    }

    playtest::Driver game{{.profile = folder.path()}};
    Balances before;
};

TEST_F(ALostFight, DeclinedReviveIsTheDefeatAndChargesOnlyTheStart) {
    // Noted before the fight, because the shared model may already count earlier losses.
    const int losses = HonorModel::getInstance()->getPveLoseCount();
    GameScene& fight = fightTheLevel();
    EXPECT_EQ(Balances::now(), charged(before, price));
    loseTheTeam(game, fight);
    EXPECT_FALSE(game.tryFindByTag(PopupTag::battleResult)) << "the offer comes before the defeat";

    declineTheRevive(game);
    EXPECT_EQ(Balances::now(), charged(before, price));
    EXPECT_EQ(HonorModel::getInstance()->getPveLoseCount(), losses + 1);

    // Closing the defeat goes back to the map, which opens no level by itself.
    game.tap("closeBtn");
    MapScene& map = *game.waitFor<MapScene>(sceneTimeout);
    // Five seconds give the map time to open a popup, if it were going to, before the test checks
    // that there is none.
    game.run(5);
    EXPECT_FALSE(game.tryFind<CustomDataLayer>());
    EXPECT_LT(distance(markerAt(map), map.getLevelWorldPosition(level)), 1);
    EXPECT_EQ(Balances::now(), charged(before, price));
}

TEST_F(ALostFight, PaidReviveGoesOnWithTheGiftAndARefusedPaymentLeavesTheOffer) {
    GameScene& fight = fightTheLevel();
    loseTheTeam(game, fight);

    // The host's answer is chosen before the button is pressed, since the press is what asks for
    // the payment.
    game.host().payments = playtest::TestHost::Payments::Decline;
    game.tap("Button_14");
    // The confirm button rests for two seconds after each press.
    game.run(2.5f);
    EXPECT_TRUE(offersRevive(fight)) << "a refused payment leaves the offer open";
    EXPECT_EQ(Balances::now(), charged(before, price));

    game.host().payments = playtest::TestHost::Payments::Accept;
    game.tap("Button_14");
    // Waits for both, because the hero being alive again does not yet mean that the board takes
    // moves.
    game.waitUntil([&] { return !fight.fighter(Side::Hero).isDead() && fight.awaitsMove(); }, sceneTimeout);
    const Pet& hero = fight.fighter(Side::Hero);
    EXPECT_EQ(hero.getCurrentBloodNum(), hero.getTotalBloodNum());
    // The gift depends on the highest level among the player's pets, so it is worked out by the
    // same rule instead of written as a number.
    const int gift = rules::coinPackSize(profile().getPetsMaxLevel());
    Balances revived = charged(before, price);
    revived.coins += gift;
    EXPECT_EQ(Balances::now(), revived) << "nothing was won before, so the revive gives its coins";

    // The revived team wins the level at the stars of the life it keeps.
    fell(game, fight, Side::Monster, [&] { return game.tryFindByTag(PopupTag::battleResult) != nullptr; });
    game.run(8);
    const PveConfig& record = *PveConfig::getByTag(level);
    // The hero came back with full life and only the monsters are felled after that, which is
    // worth three stars. The win also moves the newest level from 13 to 14.
    EXPECT_EQ(record.getStar(), 3);
    EXPECT_EQ(profile().getCustomTag(), level + 1);
    // The coins add up from the start of the test: none at first, then the gift of the revive,
    // then the victory's coins for three stars at the player's VIP level.
    EXPECT_EQ(profile().getCoin(),
              revived.coins + rules::victoryCoins(record.moneyReward, 3, profile().getVipLevel()));
}

TEST_F(ALostFight, ReplaysTheLevelWithTheSameTeamForItsPriceOnceTheStaminaIsBought) {
    GameScene& fight = fightTheLevel();
    // Noted before the loss, to show later that the replay neither empties nor changes the team.
    const auto team = profile().getBattleTeam();
    loseTheTeam(game, fight);
    declineTheRevive(game);

    // Without the stamina the replay offers it for diamonds, and starts nothing.
    profile().setPowerWithLimite(price - 1);
    game.tap("restartBtn");
    game.run(popupMotion);
    EXPECT_TRUE(game.showsText("您的精力不够啦"));
    EXPECT_FALSE(game.isChangingScene());
    EXPECT_EQ(profile().getPower(), price - 1);
    game.tap("Button_14");
    game.run(2);
    // The purchase adds 30 to the 4 that were left, which makes 34, and costs 5 of the 100
    // diamonds.
    EXPECT_EQ(profile().getPower(), price - 1 + 30);
    EXPECT_EQ(profile().getDiamond(), before.diamonds - 5);

    game.tap("restartBtn");
    // Checked right after the tap, before the new scene is there: the price is taken at the press,
    // and 34 becomes 29.
    EXPECT_EQ(profile().getPower(), price - 1 + 30 - price);
    GameScene& again = *game.waitFor<GameScene>(sceneTimeout);
    // The replay is a new scene and not the lost one set back to its beginning.
    EXPECT_NE(&again, &fight);
    EXPECT_EQ(again.getLevelId(), level);
    EXPECT_EQ(profile().getBattleTeam(), team);
    game.waitUntil([&] { return again.awaitsMove(); }, sceneTimeout);
    // The new fight starts with the hero at full life, although the last one ended with the team
    // fallen.
    EXPECT_EQ(again.fighter(Side::Hero).getCurrentBloodNum(), again.fighter(Side::Hero).getTotalBloodNum());
}

TEST_F(ALostFight, QuitThroughThePauseWhileAnAttackPlaysGivesNothingAndLeavesTheMapAsItWas) {
    GameScene& fight = fightTheLevel();
    const Pet& monster = fight.fighter(Side::Monster);
    const auto moves = rules::allMoves(fight.snapshot());
    ASSERT_FALSE(moves.empty());

    // The board takes no touch while a move resolves and the fighters attack, but a swipe that ends on the
    // pause button opens it: the attack then plays on under the popup.
    constexpr int pauseButtonChild = 1;
    const Node* pause = game.findByTag(BattleNodeTag::pauseButton)->getChildByTag(pauseButtonChild);
    game.press(fight.cellWorldPosition(moves.front().from));
    game.moveTo(fight.cellWorldPosition(moves.front().to));
    game.moveTo(pause->getWorldBoundingBox().centre());
    game.release();
    game.waitFor<GamePauseLayer>(5);
    // Life lost by the monster proves that the attack went on beneath the popup. The round must
    // still be running at the next line, or quitting would not interrupt anything.
    game.waitUntil([&] { return monster.getCurrentBloodNum() < monster.getTotalBloodNum(); }, 30);
    EXPECT_TRUE(fight.isRoundRunning());
    game.tap("quitBtn");
    MapScene& map = *game.waitFor<MapScene>(sceneTimeout);
    game.run(5);
    EXPECT_FALSE(game.tryFind<GameResultLayer>());
    EXPECT_FALSE(game.tryFind<CustomDataLayer>());
    EXPECT_LT(distance(markerAt(map), map.getLevelWorldPosition(level)), 1);
    // The damage already done earns nothing, and the stamina paid for the start is not returned.
    EXPECT_EQ(Balances::now(), charged(before, price));

    // The level opens again as usual.
    game.tap(map.getBtn(level - 1));
    EXPECT_EQ(game.waitFor<CustomDataLayer>()->getCustomTag(), level);
}

// Walks the road step by step instead of calling fightTheLevel, because that helper goes on into
// the fight, and here the start has to be refused first.
TEST_F(ALostFight, TooLittleStaminaOffersItAndStartsNothingUntilItIsBought) {
    MainScene& home = reachMainPage(game);
    reachTheLevel();
    profile().setPowerWithLimite(price - 1);
    profile().setDiamond(4);
    // Noted after the shortage is set up, so that the refused start and the refused purchase can
    // both be compared with it.
    before = Balances::now();
    MapScene& map = reachMap(game, home);
    openLevel(game, map, level);

    game.tap("beginBtn");
    game.run(popupMotion);
    EXPECT_TRUE(game.showsText("您的精力不够啦"));
    EXPECT_FALSE(game.isChangingScene());
    EXPECT_EQ(Balances::now(), before);

    // Four diamonds buy no stamina: the offer turns to diamonds.
    game.tap("Button_14");
    game.run(popupMotion);
    EXPECT_EQ(Balances::now(), before);
    EXPECT_TRUE(game.tryFind<TipLayer>());
    game.tap("closeBtn");
    game.run(popupMotion);

    // Exactly the price of the stamina, so the purchase must leave 0 diamonds and 4 + 30 = 34
    // stamina.
    profile().setDiamond(5);
    game.tap("beginBtn");
    game.run(popupMotion);
    game.tap("Button_14");
    game.run(2);
    EXPECT_EQ(profile().getPower(), price - 1 + 30);
    EXPECT_EQ(profile().getDiamond(), 0);
    // Buying stamina does not start the fight by itself; the player has to press the button again.
    EXPECT_FALSE(game.isChangingScene());

    game.tap("beginBtn");
    EXPECT_EQ(game.waitFor<GameScene>(sceneTimeout)->getLevelId(), level);
    EXPECT_EQ(profile().getPower(), price - 1 + 30 - price);
}

/// One advice of the defeat: how the player comes to deserve it, its words, and the screen it opens.
struct Advice {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    // Runs as the prepare step of fightTheLevel, so it starts from a player at the level with no
    // coins, potions, skill books or pieces of the first pet.
    std::function<void()> prepare;
    // A part of the tip's text is enough, since the test searches for it inside the label.
    std::string_view words;
    // Called after the card was tapped. It has to wait for its screen itself, because some advices
    // open a popup over the result and one leaves for the map.
    std::function<void(playtest::Driver&)> leadsTo;
};

std::string adviceName(const testing::TestParamInfo<Advice>& info) {
    return info.param.name;
}

// Returns the popup so that the caller can check which pet it was opened for. A popup that does
// not come within five seconds fails the wait, and one that replaced the result fails the check
// below.
template <class Popup>
Popup& opened(playtest::Driver& game) {
    Popup& popup = *game.waitFor<Popup>(5);
    EXPECT_TRUE(game.tryFind<GameResultLayer>()) << "it opens over the result";
    return popup;
}

/// A full team that leaves out the strongest pet.
void ownStrongPet() {
    constexpr int weakPetId = 2;
    PetConfig& strong = *PetConfig::getByTag(strongPetId);
    // Level 30 makes the third pet the strongest. It is owned but not in the team, which holds the
    // first pet and the weak one, so a better team exists at the moment of the defeat.
    strong.setPetLevel(30);
    profile().addPet(*PetConfig::getByTag(weakPetId));
    profile().addPet(strong);
    profile().refreshBattleTeam({firstPetId, weakPetId});
}

// The table is built before any test runs, when no game has been launched, so whatever touches the
// profile stays inside lambdas that the test calls later.
const Advice advices[] = {
    {"StageUp",
     [] {
         // Hands over exactly what one stage costs in pieces and material. The diamonds are only
         // ever raised, so a price below the 100 already held changes nothing.
         PetConfig& pet = firstPet();
         PropConfig::getByTag(pieceOf(pet.id))->setItemNum(pet.pieceNumForUpStatge());
         PropConfig::getByTag(pet.propIdForUpStage())->setItemNum(pet.propNumForUpStage());
         profile().setDiamond(std::max(profile().getDiamond(), pet.diamondForUpStage()));
     },
     "升阶后再来挑战",
     [](playtest::Driver& game) { EXPECT_EQ(opened<PetStageUpLayer>(game).getSelectTag(), firstPetId); }},
    {"StrongerPet", ownStrongPet, "换一只更强的再来吧",
     [](playtest::Driver& game) {
         // This advice leaves the result for the map, so it waits with the longer timeout of a
         // scene change and does not use opened.
         auto& popup = *game.waitFor<CustomDataLayer>(sceneTimeout);
         EXPECT_TRUE(game.tryFind<MapScene>());
         EXPECT_EQ(popup.getCustomTag(), level) << "the lost level opens again";
         const auto team = popup.getTeam();
         EXPECT_NE(std::ranges::find(team, strongPetId), team.end()) << "with the strongest team";
         // The request to open the level is used up by the popup, so the next visit to the map
         // does not repeat it.
         EXPECT_FALSE(profile().getOpenBeginLayer());
     }},
    {"LevelUp", [] { PropConfig::getByTag(ItemId::LargePotion)->setItemNum(20); }, "用经验药水升级",
     [](playtest::Driver& game) { EXPECT_EQ(opened<PetLevelUpLayer>(game).getSelectTag(), firstPetId); }},
    {"SkillUp",
     [] {
         PetConfig& pet = firstPet();
         pet.setPetLevel(20);
         // The cost is asked for the skill's present level, and the materials and coins that
         // follow cover one step and no more.
         const rules::SkillUpCost cost = rules::skillUpCost(1, pet.getSkillLevel(1));
         PropConfig::getByTag(cost.material)->setItemNum(cost.materials);
         profile().setCoin(cost.coins);
     },
     "升级技能可提升战斗力", [](playtest::Driver& game) { opened<PetSkillUpLayer>(game); }},
    {"ShopPotions",
     [] {
         // The shop's goods are rolled afresh until they include a potion, which the coins then cover.
         const auto potionsOnSale = [] {
             // Collects the offers on sale whose item is an experience potion; the pointers refer
             // to the shop's own records, so marking an offer below changes the real one.
             std::vector<ShopConfig*> potions;
             for (const int tag : profile().getShopItem())
                 if (ShopConfig* offer = ShopConfig::getByTag(tag); PropConfig::isExpPotion(offer->itemId))
                     potions.push_back(offer);
             return potions;
         };
         // Rolls again at most 20 times, so an unlucky run ends instead of looping for ever. If
         // there is still no potion, the price stays 0 and the check below reports it.
         for (int roll = 0; roll < 20 && potionsOnSale().empty(); ++roll)
             profile().randomShopItemId();
         int price = 0;
         for (ShopConfig* offer : potionsOnSale()) {
             // An offer already bought would not be on sale, so each potion is marked as unbought
             // before its price is added. The sum covers all of them together.
             offer->setHasBuy(false);
             price += offer->price;
         }
         // A failure leaves only this lambda: the fight still goes on, but the test is already
         // marked as failed.
         ASSERT_GT(price, 0) << "no potion is on sale";
         profile().setCoin(price);
     },
     "前往商店购买药水", [](playtest::Driver& game) { opened<ShopLayer>(game); }},
    {"UnlockPet", [] {}, "解锁更高星级的宠物", [](playtest::Driver& game) { opened<UnlockPetLayer>(game); }},
    {"SuperPotion", [] { firstPet().setPetLevel(31); }, "超级经验药水",
     [](playtest::Driver& game) { EXPECT_EQ(opened<PetLevelUpLayer>(game).getSelectTag(), firstPetId); }},
};

/// The advice of a stronger team after a loss on a level below the newest: the map pops the lost level's
/// stars and opens no popup, and the advice is spent, so that a later visit of the map opens nothing either.
TEST_F(ALostFight, AdviceOfAStrongerTeamOnAnOlderLevelIsSpentOnTheMapsReturn) {
    constexpr int newest = level + 2;
    // Runs after reachTheLevel and so replaces its 13 with 15 in all three places, while the fight
    // is still opened on level 13.
    GameScene& fight = fightTheLevel([] {
        ownStrongPet();
        profile().setCustomTag(newest);
        profile().setBackTag(newest);
        profile().setCurCustomTag(newest);
    });
    loseTheTeam(game, fight);
    GameResultLayer& result = declineTheRevive(game);
    ui::Widget* card = result.getLayout()->find("tip_image");
    // The card is not there as soon as the result opens, so the test waits until it is visible
    // before it reads or taps it.
    game.waitUntil([&] { return card->isVisible(); });
    ASSERT_TRUE(game.showsText("换一只更强的再来吧"));
    game.tap(card);

    auto* map = game.waitFor<MapScene>(sceneTimeout);
    game.run(5);
    EXPECT_FALSE(game.tryFind<CustomDataLayer>());
    // The marker stands at the newest level, 15, and not at the lost one, 13.
    EXPECT_LT(distance(markerAt(*map), map->getLevelWorldPosition(newest)), 1);

    // Leaves for the main page and comes back, because a request left over from the advice would
    // only show on the next visit to the map.
    game.tap("backBtn");
    map = &reachMap(game, reachMainPage(game));
    game.run(5);
    EXPECT_FALSE(game.tryFind<CustomDataLayer>()) << "no level opens by itself";
    EXPECT_EQ(Balances::now().newestLevel, newest);
}

// Adds the advice as a parameter to the fixture of the lost fight, so each entry of the table gets
// its own launch and profile.
class TheDefeatAdvice : public ALostFight, public testing::WithParamInterface<Advice> {};

TEST_P(TheDefeatAdvice, NamesItsWayAndLeadsThere) {
    const Advice& advice = GetParam();
    GameScene& fight = fightTheLevel(advice.prepare);
    loseTheTeam(game, fight);
    GameResultLayer& result = declineTheRevive(game);
    ui::Widget* card = result.getLayout()->find("tip_image");
    game.waitUntil([&] { return card->isVisible(); });
    EXPECT_NE(game.find<ui::Label>("tip")->getText().find(advice.words), std::string::npos)
        << game.find<ui::Label>("tip")->getText();

    // Noted after the defeat and before the tap, so that the price of the start is already in it
    // and only what the advice itself does could make a difference.
    const Balances lost = Balances::now();
    game.tap(card);
    game.run(popupMotion);
    advice.leadsTo(game);
    // One more second lets a late charge show before the balances are compared.
    game.run(1);
    EXPECT_EQ(Balances::now(), lost) << "following the advice spends nothing by itself";
}

// Makes one test for each entry, named by its own word instead of an index, so a failure tells
// which advice broke.
INSTANTIATE_TEST_SUITE_P(EachWay, TheDefeatAdvice, testing::ValuesIn(advices), adviceName);

} // namespace
} // namespace tilewander
