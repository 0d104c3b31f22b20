/*
 * Checks how dialogs open, take touches and close, and which events a close posts. Timing matters
 * throughout: the tests run the opening motion before they expect a tap to work, and tap during
 * the motions to see it refused. Posts counts an event from its own construction on, so it is
 * created before the action it watches.
 */
#include "Classes/OnAPage.h"
#include "Widgets/Offers.h"
#include "Widgets/SysTipLayer.h"
#include "config/PetConfig.h"

namespace tilewander {
namespace {

class Popup : public OnAPage {
protected:
    // Opens a revive dialog that counts its confirms, and returns once the opening motion is over.
    TipLayer* openRevive() {
        auto* dialog = openPopup<TipLayer>(*page, Node::noTag, "tipLayer2.json");
        dialog->setBuyTip(TipMode::Revive);
        dialog->setSelector([this](Node*) { ++confirms; });
        game.run(popupMotion);
        return dialog;
    }

    int confirms = 0;
};

TEST_F(Popup, ClosesAtATapOutsideOnceItHasOpenedAndOnlyOnce) {
    const Posts closings(Event::closePopup);
    const Weak<TipLayer> dialog = showMessage(*page, "你好", {});
    // This tap comes before the dialog has opened and must not close it; nor may the later tap on
    // the dialog's own layout.
    game.tap(outsidePopups);
    game.run(popupMotion);
    game.tap(dialog->getLayout());
    EXPECT_EQ(closings.count(), 0);

    game.tap(outsidePopups);
    game.run(0.3f);
    // The dialog is already closing, so this second request must not post the event again.
    dialog->closePopup();
    EXPECT_EQ(closings.count(), 1);
    game.run(0.3f);
    EXPECT_FALSE(dialog);
}

TEST_F(Popup, OnlyTheUppermostTakesTouches) {
    auto* below = showMessage(*page, "下", [this](Node*) { ++confirms; });
    game.run(popupMotion);
    // The toast sits on the dialog and takes the first tap. Once it has gone, the same button
    // works.
    const Weak<SysTipLayer> toast = showToast(*below, "上");
    game.tap("Button_14");
    EXPECT_EQ(confirms, 0);
    game.run(2.6f);
    EXPECT_FALSE(toast);
    game.tap("Button_14");
    EXPECT_EQ(confirms, 1);
}

TEST_F(Popup, ADialogTakesOneConfirmInTwoSecondsAndNoneWhileClosing) {
    auto* dialog = openRevive();
    // The taps fall at 0, 1.1 and 2.2 seconds, so the second is within two seconds of the first
    // and is ignored.
    for (const int expected : {1, 1, 2}) {
        game.tap("Button_14");
        EXPECT_EQ(confirms, expected);
        game.run(1.1f);
    }
    // Waits out the two seconds, so that only the closing can be the reason for refusing the next
    // tap.
    game.run(2);
    dialog->closePopup();
    game.tap("Button_14");
    EXPECT_EQ(confirms, 2);
}

TEST_F(Popup, DecliningAReviveEitherWayLosesTheFightOnceAndPayingDoesNot) {
    const Posts defeats(Event::openBattleFailLayer);
    auto* dialog = openRevive();
    game.tap("closeBtn");
    game.tap(outsidePopups);
    // Three requests to close follow each other, but the fight is lost once.
    dialog->closePopup();
    EXPECT_EQ(defeats.count(), 1);

    openRevive();
    game.tap(outsidePopups);
    EXPECT_EQ(defeats.count(), 2);

    // Closing from code, with no tap to decline, leaves the count at 2.
    openRevive()->closePopup();
    game.run(popupMotion);
    EXPECT_EQ(defeats.count(), 2);
}

TEST_F(Popup, TheSuperPotionShowsTheFigureOfItsPet) {
    PetConfig::getByTag(3)->setPetLevel(40);
    offerSuperPotion(*page, 3);
    // The refresh must leave the pet's own figure in the text.
    Event::post(Event::refreshDiamondInTipLayer);
    EXPECT_TRUE(game.showsText("增加595经验"));
}

TEST_F(Popup, AMessageAboutCoinsShowsThemAloneWhereOtherMessagesRingTheBell) {
    for (const TipMode mode : {TipMode::MessageWithCoin, TipMode::Message}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto* dialog = openPopup<TipLayer>(*page, Node::noTag, "tipLayer2.json");
        dialog->setBuyTip(mode, "花费金币刷新商店？");
        auto& layout = *dialog->getLayout();
        const Node& bell = *layout.find("bell");
        const Node& coin = *layout.find("coin");
        const bool aboutCoins = mode == TipMode::MessageWithCoin;
        EXPECT_EQ(coin.isVisible(), aboutCoins);
        EXPECT_EQ(bell.isVisible(), !aboutCoins);
        if (aboutCoins) {
            EXPECT_EQ(coin.getPosition(), bell.getPosition());
        }
        dialog->removeFromParent();
    }
}

} // namespace
} // namespace tilewander
