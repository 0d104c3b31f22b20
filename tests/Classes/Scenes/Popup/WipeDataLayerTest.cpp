/*
 * Follows the sweep popup from its three openers, the level-begin popup, the map and the result
 * popup, through its prices, refusals and rewards. Opening it already performs one sweep, so the
 * tests count that one before they press anything. Later presses wait for the whole display,
 * because the buttons are given back only when the panels have come in. Stocks are set again
 * between presses, so that one condition at a time decides the answer.
 */
#include "Scenes/Popup/WipeDataLayer.h"

#include "Classes/OnAPage.h"
#include "Core/Lang.h"
#include "Scenes/CustomDataLayer.h"
#include "Scenes/Popup/GameResultLayer.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/ui/Label.h"

#include <map>

namespace tilewander {
namespace {

/// Long enough for a display's five panels to slide in and give the buttons back.
constexpr float wholeDisplay = 2;
constexpr int bossLevel = 15;
// The stamina of a single sweep of this level; ten sweeps need ten times as much.
constexpr int bossStamina = 10;

class TheSweep : public OnAPage {
protected:
    // Coins start at 0, so a later balance is a plain multiple of the level's reward, and VIP 0
    // keeps the sweep of ten locked until a test raises it.
    TheSweep() {
        level.setStar(3);
        profile.setVipLevel(0);
        profile.setCoin(0);
    }

    static int tickets() { return PropConfig::countOf(ItemId::SweepTicket); }
    static void setTickets(int count) { PropConfig::getByTag(ItemId::SweepTicket)->setItemNum(count); }

    std::string text(std::string_view name) { return game.find<ui::Label>(name)->getText(); }

    // The stocks for the first sweep must be set before this call, since the sweep is paid on
    // opening.
    void openFromTheMap() {
        openSweep(*page, bossLevel, false);
        game.run(popupMotion + wholeDisplay);
    }

    void press(std::string_view button) {
        game.tap(button);
        game.run(wholeDisplay);
    }

    void closeTopDialog() {
        game.tap("closeBtn");
        game.run(popupMotion);
    }

    /// Every item held, by id.
    static std::map<ItemId, int> stock() {
        std::map<ItemId, int> held;
        for (const PropConfig* item : PropConfig::all())
            held[item->id] = item->getItemNum();
        return held;
    }

    PveConfig& level = *PveConfig::getByTag(bossLevel);
};

TEST_F(TheSweep, FromTheLevelBeginPopupTakesATicketAndTheStaminaOfEachSweepAndPaysItsCoins) {
    // Two tickets but stamina for two and a half sweeps: the first sweep leaves 1 ticket and 15
    // stamina, the second 0 and 5.
    setTickets(2);
    profile.setPowerWithLimite(25);
    auto* begin = CustomDataLayer::create();
    begin->setCustomTag(bossLevel);
    begin->initPopup("begin.json");
    page->addChild(begin, zOrder::popup);
    game.run(popupMotion);
    game.tap("wipeBtn");
    game.run(popupMotion + wholeDisplay);

    ASSERT_TRUE(game.tryFind<WipeDataLayer>());
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(profile.getPower(), 25 - bossStamina);
    EXPECT_EQ(profile.getCoin(), level.moneyReward);
    EXPECT_EQ(text("itemLabel_1"), Lang::format("金 币:+%d", level.moneyReward));
    EXPECT_EQ(text("ticketNumLabel"), ":1");

    press("clean1Btn");
    EXPECT_EQ(tickets(), 0);
    EXPECT_EQ(profile.getPower(), 25 - 2 * bossStamina);
    EXPECT_EQ(profile.getCoin(), 2 * level.moneyReward);
    EXPECT_EQ(text("ticketNumLabel"), ":0");
    // The level-begin popup is still open underneath and must follow the tickets spent above it.
    EXPECT_EQ(begin->getLayout()->find<ui::GlyphLabel>("haveNum")->getText(), "0") << "the opener counts too";

    // Both are lacking now, 5 stamina where 10 are needed and no ticket, and the stamina is the
    // one reported.
    press("clean1Btn");
    EXPECT_TRUE(game.showsText(Lang::format("亲，您的精力不够啦！是否使用%d钻石兑换%d精力？", 5, 30)));
    closeTopDialog();
    // With stamina in plenty the same press gets as far as the tickets.
    profile.setPowerWithLimite(100);
    press("clean1Btn");
    EXPECT_TRUE(game.showsText("亲！您的扫荡券不够啦！"));
    EXPECT_EQ(profile.getPower(), 100) << "a refused sweep takes nothing";
    EXPECT_EQ(profile.getCoin(), 2 * level.moneyReward);
}

TEST_F(TheSweep, OfTenTimesNeedsVip3AndTheStaminaAndTicketsOfTen) {
    setTickets(1);
    profile.setPowerWithLimite(bossStamina);
    openFromTheMap();
    // The opening sweep has used the ticket and the stamina, so the coins read next already
    // include its reward.
    ASSERT_EQ(profile.getPower(), 0);
    const int coins = profile.getCoin();

    // Stamina and tickets are both at 0 here, yet the VIP level is what the answer names, so it is
    // checked first.
    game.tap("clean10Btn");
    EXPECT_TRUE(game.showsText("亲，扫荡10次是VIP3贵宾专享特权哦"));
    game.run(wholeDisplay);
    profile.setVipLevel(3);
    // One stamina below the price of ten, with enough tickets, so that only the stamina can
    // refuse.
    profile.setPowerWithLimite(10 * bossStamina - 1);
    setTickets(10);
    press("clean10Btn");
    EXPECT_TRUE(game.showsText("亲，您的精力不够啦！"));
    closeTopDialog();
    profile.setPowerWithLimite(10 * bossStamina);
    setTickets(9);
    press("clean10Btn");
    EXPECT_TRUE(game.showsText("亲！您的扫荡券不够啦！"));
    closeTopDialog();
    // Neither refusal may have taken anything, not even the part of the price that was there.
    EXPECT_EQ(profile.getPower(), 10 * bossStamina);
    EXPECT_EQ(tickets(), 9);
    EXPECT_EQ(profile.getCoin(), coins);

    setTickets(10);
    // A copy from just before the press lets the gains be computed item by item.
    const auto before = stock();
    press("clean10Btn");
    EXPECT_EQ(tickets(), 0);
    EXPECT_EQ(profile.getPower(), 0);
    EXPECT_EQ(profile.getCoin(), coins + 10 * level.moneyReward);
    EXPECT_EQ(text("BitmapLabel_4"), "扫荡10次获得奖励");

    // What was credited is what the panels show, four kinds at most, the fixed potions among them.
    int kinds = 0;
    for (const auto& [item, count] : stock()) {
        const int gain = count - before.at(item);
        // Tickets go down by the ten spent and are no reward, and items without a change need no
        // panel.
        if (item == ItemId::SweepTicket || gain == 0)
            continue;
        ++kinds;
        // Enough pieces of a locked pet are traded for it at once, so only their name is sure to match.
        const std::string& name = PropConfig::getByTag(item)->name;
        EXPECT_TRUE(
            game.showsText(PropConfig::isPiece(item) ? name + ":×" : Lang::format("%s:×%d", name, gain)))
            << toInt(item);
    }
    EXPECT_GE(kinds, 1);
    EXPECT_LE(kinds, 4);
    // At least, and not exactly, because the same potion may also be drawn as a random reward.
    EXPECT_GE(PropConfig::countOf(ItemId::SmallPotion) - before.at(ItemId::SmallPotion),
              10 * level.item3001num);
}

TEST_F(TheSweep, OverTheResultPopupCreditsABoughtPackOfTicketsOnce) {
    // The page from the fixture is replaced by a battle page, on which the result popup is shown.
    page = game.show(make<PageBase>(PageTag::Battle));
    game.host().payments = playtest::TestHost::Payments::Hold;
    constexpr int plainLevel = 13;
    PveConfig::getByTag(plainLevel)->setStar(3);
    profile.setCustomTag(plainLevel + 1);
    profile.setPowerWithLimite(20);
    setTickets(1);
    auto* result = GameResultLayer::create();
    result->initData(true, plainLevel);
    result->initPopup("victorylose.json", false);
    page->addChild(result, zOrder::popup, PopupTag::battleResult);
    // The result popup needs several seconds before its sweep button can be pressed.
    game.run(8);
    game.tap("wipeBtn");
    game.run(popupMotion + wholeDisplay);
    ASSERT_TRUE(game.tryFind<WipeDataLayer>());
    // The opening sweep has spent the one ticket, so the next press leads to the offer of a pack.
    ASSERT_EQ(tickets(), 0);

    press("clean1Btn");
    confirm();
    // The payment is held until this answer; the pack is credited only now.
    game.host().answerPayment(true);
    game.run(1);
    // The result popup is still open beneath the sweep, and a credit from both would make 20.
    EXPECT_EQ(tickets(), 10);
    EXPECT_EQ(text("ticketNumLabel"), ":10");
}

} // namespace
} // namespace tilewander
