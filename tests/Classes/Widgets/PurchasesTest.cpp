/*
 * Follows a purchase from the request, through the host's answer, to the credit on the screen that
 * asked. The host holds each payment until answerPayment is called, so the tests can close
 * screens, change scenes or tap in between. Screens register with whenPaid for an event and credit
 * the goods in its callback.
 */
#include "Widgets/Purchases.h"

#include "Classes/OnAPage.h"
#include "Core/IosAndroid.h"
#include "Widgets/Offers.h"
#include "Widgets/SceneCover.h"
#include "config/ChargeConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"

namespace tilewander {
namespace {

class Purchases : public OnAPage {
protected:
    Purchases() { game.host().payments = playtest::TestHost::Payments::Hold; }

    // Adds a bare node that credits tickets when the named event reaches it. The callback uses the
    // node by plain pointer and is registered on that same node.
    Node* addScreenThatSellsTickets(Event::Name name) {
        auto* screen = Node::create();
        page->addChild(screen);
        whenPaid(*screen, name, [screen] { creditTickets(*screen); });
        return screen;
    }

    static int tickets() { return PropConfig::countOf(ItemId::SweepTicket); }
};

TEST_F(Purchases, AreCreditedOnceByTheScreenThatAsked) {
    // Both screens sell the same tickets but listen for different events, so a credit from the
    // wrong one would raise the count past 10.
    Node* below = addScreenThatSellsTickets(Event::wipeTicketPaySuccess);
    Node* above = addScreenThatSellsTickets(Event::wipeTicketInwipeLayerPaySuccess);

    buy(*above, PayIndex::SweepTickets);
    game.host().answerPayment(false);
    EXPECT_EQ(tickets(), 0);

    buy(*above, PayIndex::SweepTickets);
    game.host().answerPayment(true);
    EXPECT_EQ(tickets(), 10);
    // A screen that did not ask must not have been given anything to show either.
    EXPECT_TRUE(below->getChildren().empty());

    const Posts successes(Event::paySecess);
    // A success without a pending purchase is still posted, but no screen may credit it.
    IosAndroid::toIns()->paySeccess();
    EXPECT_EQ(successes.count(), 1);
    EXPECT_EQ(tickets(), 10) << "an answer that nobody asked for";
}

TEST_F(Purchases, ReachAScreenThatClosedWhileTheHostWasAsking) {
    Node* screen = addScreenThatSellsTickets(Event::wipeTicketPaySuccess);
    const Weak<Node> watched = screen;
    buy(*screen, PayIndex::SweepTickets);
    // The screen leaves the page while the payment is open. It must live long enough to credit the
    // tickets and be released afterwards, which the weak pointer shows.
    screen->removeFromParent();
    game.run(1);
    game.host().answerPayment(true);
    game.step();
    EXPECT_EQ(tickets(), 10);
    EXPECT_FALSE(watched);
}

TEST_F(Purchases, BlockTheScreenUntilAnsweredEvenAfterAChangeOfScene) {
    // Two requests in a row must put up one cover, not two.
    IosAndroid::toIns()->pay(PayIndex::Revive);
    IosAndroid::toIns()->pay(PayIndex::Revive);
    EXPECT_EQ(game.findAll<SceneCover>().size(), 1u);
    page = game.show(make<PageBase>(PageTag::Map));
    game.step();
    // The first request outlived the change of scene. Answering it frees the new page, or the taps
    // below would prove nothing.
    game.host().answerPayment(false);

    const auto* dialog = offerDiamonds(*page);
    game.run(popupMotion);
    buy(*page, PayIndex::Revive);
    // The same tap is tried before and after the answer: the open payment blocks it, and even a
    // refusal lifts the block.
    game.tap("closeBtn");
    EXPECT_FALSE(dialog->isClosing());
    game.host().answerPayment(false);
    game.tap("closeBtn");
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(Purchases, AQuickRechargeIsTheFirstTierAndIsCreditedByThePage) {
    const Posts paid(Event::quickPaySuccess);
    offerDiamonds(*page);
    confirm();
    game.host().answerPayment(true);

    // The expected balance is worked out from the first tier, its diamonds plus its bonus, so the
    // prices can change without breaking the test.
    const PayItem tier = profile.getPayItem(0);
    EXPECT_EQ(game.host().payCodes, std::vector<std::string>{"001"});
    EXPECT_EQ(profile.getDiamond(), tier.diamond + tier.presentDiamond);
    EXPECT_TRUE(game.showsText("拥有" + std::to_string(profile.getDiamond()) + "钻石"));
    EXPECT_TRUE(profile.getFirstChargeAchieve());
    EXPECT_EQ(paid.payloads, std::vector{1});
}

TEST_F(Purchases, ABoughtPetJoinsWithItsGiftAndNoOtherDoes) {
    // Both screens listen for the same event, each for its own pet, and the pet's id serves as the
    // node's tag. Only the screen of pet 4 may credit.
    for (const int petId : {3, 4}) {
        auto* screen = Node::create();
        page->addChild(screen, 0, petId);
        whenPaid(*screen, Event::unlockPetPaySuccess, [screen, petId] { creditBoughtPet(*screen, petId); });
    }
    buyPet(*page->getChildByTag(4), 4);
    game.host().answerPayment(true);

    // The code depends on the pet's stage: stage 2, for example, gives "013".
    EXPECT_EQ(game.host().payCodes.at(0), "0" + std::to_string(11 + PetConfig::getByTag(4)->getPetStage()));
    EXPECT_EQ(profile.getPet(), (std::vector{PetConfig::getByTag(1), PetConfig::getByTag(4)}));
    EXPECT_EQ(profile.getDiamond(), ChargeConfig::getByTag(ChargeConfig::unlockPetTag(4))->diamondNum);
}

} // namespace
} // namespace tilewander
