/*
 * Opens the bag over a page with a chosen stock and checks the count badges, the tabs, and selling
 * through the detail popup. The tests set the stock first and open the bag afterwards, then wait
 * for the cells to slide in before they look for nodes by name. Sales are checked by what is left
 * in the stock and by the change in coins and diamonds, since the profile starts with balances of
 * its own.
 */
#include "Scenes/Popup/GameBagLayer.h"

#include "Classes/OnAPage.h"
#include "Core/Lang.h"
#include "Scenes/Popup/PropDetailLayer.h"
#include "config/PropConfig.h"

namespace tilewander {
namespace {

class Bag : public OnAPage {
protected:
    static constexpr float slidingIn = 1.2f;

    // Writes the count straight into the item's config. A bag already open is not told, so a test
    // that changes the stock later switches tabs to have the cells filled again.
    static void hold(ItemId item, int count) { PropConfig::getByTag(item)->setItemNum(count); }

    void open() {
        openPopup<GameBagLayer>(*page, Node::noTag, "bag.json");
        game.run(slidingIn);
    }

    /// The cells whose counts are on show.
    int shownCells() {
        // Badges are numbered from 1 without gaps, so the first name not found ends the count.
        int cells = 0;
        while (game.tryFind(Lang::format("numBg_%d", cells + 1)))
            ++cells;
        return cells;
    }

    void openDetailOfFirstCell() {
        // The item in cell n is a child tagged n, and the tap goes to that child, not to the cell.
        game.tap(game.find("gezi1")->getChildByTag(1));
        game.run(popupMotion);
    }
};

TEST_F(Bag, WidensACountsBadgeForTheWidestCountsOnly) {
    // Five digits in the first cell call for a wide badge, while the one digit in the second
    // leaves its badge at the usual size to compare with.
    hold(ItemId::SmallPotion, 99999);
    hold(ItemId::Hammer, 3);
    open();
    const Rect usual = game.find("numBg_2")->getWorldBoundingBox();
    for (const char* count : {"itemNum_1", "itemNum_2"}) {
        const Rect digits = game.find(count)->getWorldBoundingBox();
        const Rect badge = game.find(count)->getParent()->getWorldBoundingBox();
        // Two opposite corners inside the badge mean that the whole rectangle of digits is inside.
        EXPECT_TRUE(badge.contains(digits.origin) && badge.contains({digits.right(), digits.top()})) << count;
    }
    const Rect wide = game.find("numBg_1")->getWorldBoundingBox();
    EXPECT_GT(wide.size.width, usual.size.width);
    // Right edges are measured from each cell's own right edge, so cells in different places can
    // be compared. An equal distance means that the extra width went to the left.
    EXPECT_NEAR(wide.right() - game.find("gezi1")->getWorldBoundingBox().right(),
                usual.right() - game.find("gezi2")->getWorldBoundingBox().right(), 0.01f)
        << "it grows to the left";

    // The first cell now holds one digit again, and its badge must shrink back instead of keeping
    // the width it had for 99999.
    hold(ItemId::SmallPotion, 3);
    game.tap("xiaohaooff"); // Another tab, and back.
    game.run(slidingIn);
    game.tap("alloff");
    game.run(slidingIn);
    const Rect back = game.find("numBg_1")->getWorldBoundingBox();
    EXPECT_NEAR(back.size.width, usual.size.width, 0.01f);
    EXPECT_NEAR(back.right() - game.find("gezi1")->getWorldBoundingBox().right(),
                usual.right() - game.find("gezi2")->getWorldBoundingBox().right(), 0.01f);
}

TEST_F(Bag, ShowsWhatIsHeldUnderEachTab) {
    for (const ItemId item : {ItemId::SmallPotion, ItemId::Hammer, ItemId::Rocket, ItemId::SmallSkillBook,
                              ItemId::SweepTicket, ItemId::SmallCoinJewel, pieceOf(2)})
        hold(item, 2);
    open();
    EXPECT_EQ(shownCells(), 7);
    // Seven items fill seven cells, so the eighth has no item child.
    EXPECT_FALSE(game.find("gezi8")->getChildByTag(8));

    // The four narrower tabs show 1 + 1 + 2 + 2 = 6 cells, so at least one of the seven items
    // appears under the full tab alone. That tab comes last because the bag already opens with all
    // seven, and tapping it first would change nothing.
    const struct {
        const char* tab;
        int cells;
    } tabs[] = {{"suipianoff", 1}, {"baoshioff", 1}, {"xiaohaooff", 2}, {"daojuoff", 2}, {"alloff", 7}};
    for (const auto& [tab, cells] : tabs) {
        game.tap(tab);
        game.run(slidingIn);
        EXPECT_EQ(shownCells(), cells) << tab;
    }
}

TEST_F(Bag, SellingAllOfAnItemTakesItOutOfTheGrid) {
    hold(ItemId::SmallPotion, 3);
    hold(ItemId::Hammer, 1);
    const int coins = profile.getCoin();
    open();
    openDetailOfFirstCell();
    // The amount is left untouched, so the whole stock of 3 is sold. The hammer then makes up the
    // one cell that remains.
    game.tap("sellBtn");
    game.run(3);

    EXPECT_EQ(PropConfig::countOf(ItemId::SmallPotion), 0);
    EXPECT_EQ(profile.getCoin(), coins + 3 * PropConfig::getByTag(ItemId::SmallPotion)->price);
    EXPECT_EQ(shownCells(), 1);
    EXPECT_FALSE(game.tryFind<PropDetailLayer>());
}

// One sale: the stock held, the taps that adjust the amount, and the amount expected to be sold.
// The minus taps are all made before the plus taps.
struct Sale {
    const char* name;
    ItemId item;
    int held;
    int minusTaps, plusTaps;
    int sold;
    bool forDiamonds;
};

// The amount starts at the whole stock and stays between 1 and that stock. In the second row, 5
// less 3 is 2, and one plus makes 3; in the third, two minus taps leave 1 at 1.
const Sale sales[] = {
    {"TheWholeStockAtFirst", ItemId::SmallPotion, 5, 0, 0, 5, false},
    {"FewerAfterMinus", ItemId::SmallPotion, 5, 3, 1, 3, false},
    {"NeverFewerThanOne", ItemId::SmallPotion, 1, 2, 0, 1, false},
    {"NeverMoreThanHeld", ItemId::SmallPotion, 1, 0, 2, 1, false},
    {"GemsForDiamonds", ItemId::SmallDiamondJewel, 2, 0, 0, 2, true},
};

class Selling : public Bag, public testing::WithParamInterface<Sale> {};

TEST_P(Selling, PaysForWhatIsTakenAndOnlyOnce) {
    const Sale& sale = GetParam();
    hold(sale.item, sale.held);
    const int coins = profile.getCoin();
    const int diamonds = profile.getDiamond();
    open();
    openDetailOfFirstCell();
    for (int tap = 0; tap < sale.minusTaps; ++tap)
        game.tap("minusBtn");
    for (int tap = 0; tap < sale.plusTaps; ++tap)
        game.tap("plusBtn");
    game.tap("sellBtn");
    // The second tap follows with no time run in between, and must neither sell nor pay again.
    // With 5 held and 3 sold, 2 must be left.
    game.tap("sellBtn");
    game.run(1);

    const int worth = sale.sold * PropConfig::getByTag(sale.item)->price;
    EXPECT_EQ(PropConfig::countOf(sale.item), sale.held - sale.sold);
    // The worth goes to one currency, and the other is checked to be unchanged.
    EXPECT_EQ(profile.getDiamond(), diamonds + (sale.forDiamonds ? worth : 0));
    EXPECT_EQ(profile.getCoin(), coins + (sale.forDiamonds ? 0 : worth));
}

// The row's name becomes the test's name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, Selling, testing::ValuesIn(sales),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace tilewander
