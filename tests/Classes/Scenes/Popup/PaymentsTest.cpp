// Every screen that asks the host for money, against every answer the host may give.
#include "Classes/OnAPage.h"
#include "Classes/Scenes/Battles.h"
#include "Core/IosAndroid.h"
#include "Core/Lang.h"
#include "Objects/Pet.h"
#include "Objects/PropsBar.h"
#include "Rules/PetGrowth.h"
#include "Rules/Prices.h"
#include "Scenes/CustomDataLayer.h"
#include "Scenes/Popup/FirstGiftLayer.h"
#include "Scenes/Popup/GameResultLayer.h"
#include "Scenes/Popup/LimitedPackageLayer.h"
#include "Scenes/Popup/PetHomeLayer.h"
#include "Scenes/Popup/PetLevelUpLayer.h"
#include "Scenes/Popup/PetStageUpLayer.h"
#include "Scenes/Popup/RechargeLayer.h"
#include "Scenes/Popup/ShopLayer.h"
#include "Scenes/Popup/WipeDataLayer.h"
#include "Scenes/TopMenuLayer.h"
#include "Widgets/Layering.h"
#include "Widgets/RewardNode.h"
#include "Widgets/SceneCover.h"
#include "Widgets/TipLayer.h"
#include "config/ExpConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "config/RechargeConfig.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace tilewander {
namespace {

// These waits are longer than popupMotion because taps and checks made earlier would meet screens
// still in motion.
constexpr float resultSequence = 8; ///< A result popup's stars, bars and buttons.
constexpr float sweepDisplay = 2;   ///< A sweep's panels, after which its buttons take touches.
constexpr float settle = 4;         ///< Rising goods, a closing popup, a pet's experience fed to its bar.
/// Locked pets of stages 2 and 4; the level-begin popup offers one of stage 1, the defeat's tip one of 3.
constexpr int stageTwoPet = 4;
constexpr int stageFourPet = lastPetId;
constexpr int sweptLevel = 15;
constexpr int plainLevel = 13; ///< Its win leads to no tutorial.

// The order matters to caseName(), which uses the value as an index into its own list of names.
enum class Answer {
    Accepted,
    Declined,
    AcceptedAfterClosing, ///< The player closed the screen while the host was still asking.
};

// Declared ahead because the two types need each other: a Sale's `ask` takes a Payments, and
// Payments has a Sale in its parameter. The reference in the function type needs no full
// definition.
class Payments;

/// A screen that sells something: how it is asked for, and what the profile gains from it.
struct Sale {
    const char* name;
    PayIndex code;                       ///< What the host is asked for.
    std::function<Node*(Payments&)> ask; ///< Opens the screen, asks for the payment, returns the screen.
    // Reads the current amount of what is sold. The test calls it before and after the answer and
    // compares the two.
    std::function<int()> goods;
    std::function<int()> bought; ///< How much of the goods one payment brings.
    // The page put up before the screen opens. Sales in battleSales keep the default, since
    // showFight() brings up a battle of its own.
    PageTag pageTag = PageTag::Main;
};

// Runs one sale against one answer. OnAPage already brings testing::Test, so only the parameter
// interface is added. The using declarations open the fixture's members to the lambdas in the sale
// tables, which are not members of this class.
class Payments : public OnAPage, public testing::WithParamInterface<std::tuple<Sale, Answer>> {
public:
    using OnAPage::confirm;
    using OnAPage::game;
    using OnAPage::page;
    using OnAPage::popupMotion;
    using OnAPage::profile;

    Payments() {
        // With Hold the payment stays open until the test calls answerPayment(), which leaves time
        // to check the overlay or close the screen in between.
        game.host().payments = playtest::TestHost::Payments::Hold;
        // GoogleTest sets the parameter before it builds the fixture, so the constructor may read
        // it.
        const Sale& sale = std::get<Sale>(GetParam());
        if (sale.pageTag != PageTag::Main)
            page = game.show(make<PageBase>(sale.pageTag));
    }

    // Opens on whatever page the constructor chose, and returns when the popup has stopped moving,
    // so the caller can tap it straight away.
    template <typename Popup, typename... Arguments>
    Popup* open(int tag, std::string_view layout, Arguments... arguments) {
        auto* popup = openPopup<Popup>(*page, tag, layout, arguments...);
        game.run(popupMotion);
        return popup;
    }

    /// Taps a tier of the recharge list, scrolling it into view first.
    void tapTier(int tier) {
        auto* image = game.find(tierImage(tier));
        const Rect list = game.find("transferScrollLayer")->getWorldBoundingBox();
        // The image's box is read anew in each round because scrolling moves it, while the list's
        // frame stays. The loop ends when the image's centre lies inside the list. After four
        // swipes the tap is made regardless, and a miss then shows up as a missing pay code in the
        // test.
        for (int swipes = 0; swipes < 4 && !list.contains(image->getWorldBoundingBox().centre()); ++swipes) {
            game.swipe(list.centre(), list.centre() + Point{0, list.size.height / 3}, 0.5f);
            game.run(1);
        }
        game.tap(image);
    }

    // The names in the layout follow no order that could be computed from the tier. Tier 1 is at
    // index 0, and at() throws for a tier outside 1 to 5.
    static const char* tierImage(int tier) {
        static constexpr std::array names{"Image_14", "Image_9", "Image_14_0", "Image_14_0_1_2",
                                          "Image_14_0_1"};
        return names.at(static_cast<std::size_t>(tier - 1));
    }

    GameResultLayer* openResult(bool win, int level) {
        auto* popup = GameResultLayer::create();
        popup->initData(win, level);
        popup->initPopup("victorylose.json", false);
        page->addChild(popup, zOrder::popup, PopupTag::battleResult);
        // The wait is for the whole result sequence, not just popupMotion, because the buttons
        // that the sales tap come with it.
        game.run(resultSequence);
        return popup;
    }

    CustomDataLayer* openLevelBegin(int level) {
        auto* popup = CustomDataLayer::create();
        // This sets the level that the popup is about. The profile's method of the same name sets
        // how far the player has come, and the two may differ: TicketsFromTheLevelBegin uses 15
        // here and 16 there.
        popup->setCustomTag(level);
        popup->initPopup("begin.json");
        page->addChild(popup, zOrder::popup, PopupTag::levelBegin);
        game.run(popupMotion);
        return popup;
    }

    /// Presses the buy button of the offer of a locked pet.
    void buyOfferedPet() {
        game.tap("getNowBtn");
        // The first button opens the offer and the second one, inside it, asks for the money. The
        // wait lets the offer come to rest before it is tapped.
        game.run(popupMotion);
        game.tap("unlockPetBtn");
    }

    /// A battle with every prop slot open and none in stock, once the board awaits a move.
    GameScene& showFight() {
        // The player's progress opens the prop slots, so it is set to the last level before the
        // battle is built, although the battle itself is that of plainLevel.
        profile.setCustomTag(lastLevelId);
        auto* fight = showBattle(game, battleOfLevel(*PveConfig::getByTag(plainLevel)));
        game.waitUntil([fight] { return fight->awaitsMove(); }, 60);
        return *fight;
    }

    // Other covers may be on the screen, so the one of a pending purchase is told apart by its
    // touch priority.
    bool overlaid() const {
        return std::ranges::any_of(game.findAll<SceneCover>(), [](const SceneCover* cover) {
            return cover->getTouchPriority() == touchPriority::purchase;
        });
    }
};

/// All the experience that the pet has had, pending or not.
int experienceOf(int petId) {
    // Adds the full cost of each level already passed to the experience within the current one. A
    // pet at level 3 counts the upgradeExp of levels 1 and 2. Pending experience is included, so
    // the sum stays the same while the bar is being fed.
    const PetConfig& pet = *PetConfig::getByTag(petId);
    int total = pet.getPetExpDelta() + pet.getPetAddExp();
    for (int level = 1; level < pet.getPetLevel(); ++level)
        total += ExpConfig::getByTag(level)->upgradeExp;
    return total;
}

int diamonds() {
    return UserData::getInstance()->getDiamond();
}

int tierDiamonds(int tier) {
    // Tiers count from 1 and pay items from 0. The diamonds given as a present are part of what
    // one payment brings.
    const PayItem item = UserData::getInstance()->getPayItem(tier - 1);
    return item.diamond + item.presentDiamond;
}

int tickets() {
    return PropConfig::countOf(ItemId::SweepTicket);
}

int pets() {
    return static_cast<int>(UserData::getInstance()->getPet().size());
}

int starsOf(int level) {
    return PveConfig::getByTag(level)->getStar();
}

// The tier number doubles as the pay code. The lambdas capture it by value because they run long
// after this function has returned.
Sale rechargeTier(int tier) {
    static const std::array names{"RechargeTier1", "RechargeTier2", "RechargeTier3", "RechargeTier4",
                                  "RechargeTier5"};
    return {names.at(static_cast<std::size_t>(tier - 1)), PayIndex{tier},
            [tier](Payments& test) {
                auto* popup = test.open<RechargeLayer>(Node::noTag, "transfer.json");
                test.tapTier(tier);
                return popup;
            },
            diamonds, [tier] { return tierDiamonds(tier); }};
}

/// Too few diamonds for a trade lead on to the offer of diamonds, whose confirm asks for the quick recharge.
void confirmTwice(Payments& test) {
    test.confirm();
    test.confirm();
}

// The table is built at program start, before any fixture exists. Its entries therefore hold
// functions that look up the profile, pets and prices when a test calls them, and each `ask` does
// its own setup.
const Sale sales[] = {
    rechargeTier(1),
    rechargeTier(2),
    rechargeTier(3),
    rechargeTier(4),
    rechargeTier(5),
    {"RechargeQuick", PayIndex::DiamondTier1,
     [](Payments& test) {
         auto* popup = test.open<RechargeLayer>(Node::noTag, "transfer.json");
         test.game.tap("transferReceiveBtn");
         return popup;
     },
     diamonds, [] { return tierDiamonds(1); }},
    {"FirstGift", PayIndex::DiamondTier1,
     [](Payments& test) {
         auto* popup = test.open<FirstGiftLayer>(Node::noTag, "firstTransfer.json");
         // This popup needs its content set up after it opens and before its button is tapped,
         // just as LimitedPackage does with initData().
         popup->initFirstGift();
         test.game.tap("transferReceiveBtn");
         return popup;
     },
     diamonds, [] { return tierDiamonds(1); }},
    {"LimitedPackage", PayIndex::LimitedPackage,
     [](Payments& test) {
         auto* popup = test.open<LimitedPackageLayer>(Node::noTag, "present.json");
         popup->initData(true);
         test.game.tap("buyBtn");
         return popup;
     },
     diamonds, [] { return 100; }},
    {"StaminaFromTheTopBar", PayIndex::DiamondTier1,
     [](Payments& test) {
         // Empty stamina gives the bar a reason to offer a trade. What the sale counts is the
         // diamonds of tier 1, since the payment buys those and not the stamina itself.
         test.profile.setPowerWithLimite(0);
         auto* bar = TopMenuLayer::create();
         test.page->addChild(bar, zOrder::topBar);
         test.game.step();
         test.game.tap("powerBox");
         confirmTwice(test);
         return static_cast<Node*>(bar);
     },
     diamonds, [] { return tierDiamonds(1); }},
    {"CoinsForTheShopsRefresh", PayIndex::DiamondTier1,
     [](Payments& test) {
         // Without coins the shop's refresh can't be paid, which starts the same chain of two
         // dialogs. Here too the goods are diamonds.
         test.profile.setCoin(0);
         auto* shop = test.open<ShopLayer>(PopupTag::shop, "shop.json");
         test.game.run(1);
         test.game.tap("tipBtn");
         confirmTwice(test);
         return shop;
     },
     diamonds, [] { return tierDiamonds(1); }},
    {"SuperPotion", PayIndex::SuperPotion,
     [](Payments& test) {
         auto* popup = openLevelUp(*test.page, firstPetId);
         test.game.run(Payments::popupMotion);
         test.game.tap("upgradeBtn");
         test.confirm();
         return popup;
     },
     [] { return experienceOf(firstPetId); },
     [] { return rules::superPotionExp(PetConfig::getByTag(firstPetId)->getPetLevel()); }},
    {"PetFromThePetHome", PayIndex::UnlockPetStage4,
     [](Payments& test) {
         auto* popup = test.open<PetHomeLayer>(PopupTag::petHome, "home.json", stageFourPet);
         test.buyOfferedPet();
         return popup;
     },
     pets, [] { return 1; }},
    {"PetFromTheStageUp", PayIndex::UnlockPetStage2,
     [](Payments& test) {
         auto* popup = openStageUp(*test.page, stageTwoPet);
         test.game.run(Payments::popupMotion);
         test.buyOfferedPet();
         return popup;
     },
     pets, [] { return 1; }},
    {"PetFromTheLevelBegin", PayIndex::UnlockPetStage1,
     [](Payments& test) {
         test.profile.setCustomTag(11);
         auto* popup = test.openLevelBegin(11);
         test.game.tap("youBtn");
         test.game.run(Payments::popupMotion);
         test.buyOfferedPet();
         return popup;
     },
     pets, [] { return 1; }},
    {"PetFromTheDefeatTip", PayIndex::UnlockPetStage3,
     [](Payments& test) {
         auto* popup = test.openResult(false, 2);
         test.game.tap("tip_image");
         test.game.run(Payments::popupMotion);
         test.game.tap("unlockPetBtn");
         return popup;
     },
     pets, [] { return 1; }, PageTag::Battle},
    {"SkipFromTheDefeat", PayIndex::SkipLevel,
     [](Payments& test) {
         // The goods of a skip are the stars of level 2. The gain is expected to be 3, so the
         // level must start with 0 stars and end with 3.
         test.profile.setCustomTag(5);
         auto* popup = test.openResult(false, 2);
         test.game.tap("passBtn");
         return popup;
     },
     [] { return starsOf(2); }, [] { return 3; }, PageTag::Battle},
    {"TicketsFromTheLevelBegin", PayIndex::SweepTickets,
     [](Payments& test) {
         // Makes the level one that the player has already won: three stars, and progress one
         // level further, here 16 after 15. With no ticket in stock, wipeBtn leads to the offer
         // that confirm() accepts.
         PveConfig::getByTag(sweptLevel)->setStar(3);
         test.profile.setCustomTag(sweptLevel + 1);
         auto* popup = test.openLevelBegin(sweptLevel);
         test.game.tap("wipeBtn");
         test.confirm();
         return popup;
     },
     tickets, [] { return rules::ticketPackSize; }},
    {"TicketsFromTheVictory", PayIndex::SweepTickets,
     [](Payments& test) {
         PveConfig::getByTag(plainLevel)->setStar(3);
         test.profile.setCustomTag(plainLevel + 1);
         auto* popup = test.openResult(true, plainLevel);
         test.game.tap("wipeBtn");
         test.confirm();
         return popup;
     },
     tickets, [] { return rules::ticketPackSize; }, PageTag::Battle},
    {"TicketsFromTheSweep", PayIndex::SweepTickets,
     [](Payments& test) {
         // The popup opens on a sweep paid with the last ticket.
         PveConfig::getByTag(sweptLevel)->setStar(3);
         // The sweep that opens the popup spends this ticket, so none is left when clean1Btn asks
         // for another sweep and the pack has to be bought.
         PropConfig::getByTag(ItemId::SweepTicket)->setItemNum(1);
         auto* popup = openSweep(*test.page, sweptLevel, false);
         test.game.run(Payments::popupMotion + sweepDisplay);
         test.game.tap("clean1Btn");
         test.confirm();
         return popup;
     },
     tickets, [] { return rules::ticketPackSize; }},
};

// Sales made in the middle of a running battle. They form a table of their own so that they can be
// a separate suite.
const Sale battleSales[] = {
    {"PropPackInTheBattle", PayIndex::PropPack,
     [](Payments& test) -> Node* {
         GameScene& fight = test.showFight();
         // The stock of hammers is empty, so tapping the slot offers a pack instead of using the
         // prop. The result of slotOf() is dereferenced unchecked, so the hammer must have a slot.
         test.game.tap(fight.getPropsBar()->slot(*PropsBar::slotOf(ItemId::Hammer)));
         auto* dialog = test.game.find<TipLayer>();
         test.confirm();
         return dialog;
     },
     [] { return PropConfig::countOf(ItemId::Hammer); },
     [] { return RechargeConfig::getByTag(ItemId::Hammer)->androidNum; }},
    {"ReviveInTheBattle", PayIndex::Revive,
     [](Payments& test) -> Node* {
         GameScene& fight = test.showFight();
         Pet& hero = fight.fighter(Side::Hero);
         // The blow is ten times the hero's total health, far more than he can have left, so it
         // surely brings on the revive dialog.
         fight.currentBloodBar(Side::Hero, hero.getTotalBloodNum() * 10, false, SkillId::None);
         test.game.waitUntil([&] { return test.game.tryFindByTag(BattleNodeTag::reviveDialog) != nullptr; });
         auto* dialog = test.game.findByTag(BattleNodeTag::reviveDialog);
         test.confirm();
         return dialog;
     },
     // A revive comes with a pack of coins.
     [] { return UserData::getInstance()->getCoin(); },
     [] { return rules::coinPackSize(UserData::getInstance()->getPetsMaxLevel()); }},
};

std::string code(PayIndex index) {
    // The host gets the code as text of at least three digits: PayIndex{1} becomes "001".
    return Lang::format("%03d", index);
}

void close(Node& screen) {
    // A popup goes through its own closePopup(), as it would for a player. A screen of another
    // kind, for which the cast gives null, is taken off its parent.
    if (auto* popup = dynamic_cast<PopupBaseLayer*>(&screen))
        popup->closePopup();
    else
        screen.removeFromParent();
}

TEST_P(Payments, CreditOnceWhatWasPaidForAndLiftTheOverlay) {
    const auto& [sale, answer] = GetParam();
    // Read before asking, while the profile and the pet are as the sale found them.
    const int bought = sale.bought();
    Node* screen = sale.ask(*this);
    // Read only after asking, because `ask` may change the stock itself: TicketsFromTheSweep sets
    // one ticket and spends it. Measured earlier, that change would be mixed with the credit.
    const int before = sale.goods();
    // Comparing the whole list also proves that the host was asked just once. If that fails the
    // test stops, as the answer would then belong to some other payment.
    ASSERT_EQ(game.host().payCodes, std::vector{code(sale.code)});
    EXPECT_TRUE(overlaid());

    if (answer == Answer::AcceptedAfterClosing) {
        // The screen goes while the payment is still open. The answer that follows must be
        // credited in full without it.
        close(*screen);
        game.run(1);
    }
    game.host().answerPayment(answer != Answer::Declined);
    game.run(settle);
    EXPECT_FALSE(overlaid());
    const int credited = answer == Answer::Declined ? 0 : bought;
    EXPECT_EQ(sale.goods() - before, credited);

    // A host that tells of the same payment again is not paid again.
    IosAndroid::toIns()->paySeccess();
    // No payment is pending any more, so the amount must stay as it was. After a declined payment
    // this means that a late success brings nothing.
    game.run(settle);
    EXPECT_EQ(sale.goods() - before, credited);
    EXPECT_FALSE(overlaid());
}

using SuperPotion = OnAPage;

TEST_F(SuperPotion, PaidAfterTheLevelUpClosedRaisesThePetAtOnce) {
    game.host().payments = playtest::TestHost::Payments::Hold;
    PetConfig& pet = *PetConfig::getByTag(firstPetId);
    const int before = experienceOf(pet.id);
    const int bought = rules::superPotionExp(pet.getPetLevel());
    auto* popup = openLevelUp(*page, pet.id);
    game.run(popupMotion);
    game.tap("upgradeBtn");
    confirm();
    // Closed before the host answers, so no level-up popup is there to feed the experience to the
    // pet.
    popup->closePopup();
    game.run(1);
    game.host().answerPayment(true);
    game.run(1);
    EXPECT_TRUE(game.tryFind<RewardNode>()) << "the goods rise on the screen below";
    EXPECT_EQ(experienceOf(pet.id), before + bought);
    // experienceOf() counts pending experience too, so the sum above would also be right if the
    // pet had not taken it in. This check tells the two apart.
    EXPECT_EQ(pet.getPetAddExp(), 0) << "no experience left pending";
    EXPECT_GT(pet.getPetLevel(), 1);
}

// Gives names such as RechargeTier1_Accepted. GoogleTest wants them unique within a suite and made
// of letters, digits and underscores, so each Sale needs its own plain name.
std::string caseName(const testing::TestParamInfo<Payments::ParamType>& test) {
    // Must list the names in the order of the Answer enum.
    static constexpr std::array answers{"Accepted", "Declined", "AcceptedAfterClosing"};
    return std::string(std::get<Sale>(test.param).name) + "_" +
           answers.at(static_cast<std::size_t>(std::get<Answer>(test.param)));
}

const auto everyAnswer = testing::Values(Answer::Accepted, Answer::Declined, Answer::AcceptedAfterClosing);

// Nineteen sales with three answers each make 57 cases; the two battle sales add another six.
INSTANTIATE_TEST_SUITE_P(Popups, Payments, testing::Combine(testing::ValuesIn(sales), everyAnswer), caseName);
INSTANTIATE_TEST_SUITE_P(Battle, Payments, testing::Combine(testing::ValuesIn(battleSales), everyAnswer),
                         caseName);

} // namespace
} // namespace tilewander
