/*
 * Checks when a touch on the button counts as a click, as a drag to either side or as nothing.
 */
#include "Widgets/UnitButton.h"

#include "Classes/OnAPage.h"

namespace tilewander {
namespace {

class AUnitButton : public OnAPage {
protected:
    static constexpr Point middle{320, 480};

    AUnitButton() {
        button->setPosition(middle);
        button->setCurScale(0.85f);
        button->setSelector([this](Node*) { ++clicks; });
        page->addChild(button);
    }

    UnitButton* button = UnitButton::createWithSprite(Sprite::create("white_cloud.png"));
    int clicks = 0;
};

TEST_F(AUnitButton, TellsClicksFromDrags) {
    const Posts left(Event::dragLeft), right(Event::dragRigth);
    // The counts are running totals. Moving 15 clicks; moving 25 and coming back does not, so the
    // furthest point decides. Moves of -40 and 200 each add one drag.
    const struct {
        float furthest, end;
        int clicks, left, right;
    } gestures[] = {{15, 15, 1, 0, 0}, {25, 0, 1, 0, 0}, {-40, -40, 1, 1, 0}, {200, 200, 1, 1, 1}};
    for (const auto& gesture : gestures) {
        SCOPED_TRACE(gesture.furthest);
        game.press(middle);
        // A press enlarges the button by a tenth: 0.85 * 1.1 is 0.935.
        EXPECT_FLOAT_EQ(button->getScale(), 0.935f);
        game.moveTo(middle + Point{gesture.furthest, 0});
        game.moveTo(middle + Point{gesture.end, 0});
        game.release();
        EXPECT_FLOAT_EQ(button->getScale(), 0.85f);
        EXPECT_EQ(std::tuple(clicks, left.count(), right.count()),
                  std::tuple(gesture.clicks, gesture.left, gesture.right));
    }
}

TEST_F(AUnitButton, TakesNoClickWhenDisabledHiddenOrScrolledAway) {
    button->setEnabled(false);
    game.tap(middle);
    button->setEnabled(true);

    // The button itself stays visible; hiding its parent must be enough.
    page->setVisible(false);
    game.tap(middle);
    page->setVisible(true);

    button->setEndTouchWhenScroll(true);
    game.press(middle);
    // The page and the finger move together by 5, less than the 15 that still clicked above, so
    // only the scrolling can cancel this click.
    page->setPosition({0, 5});
    game.moveTo(middle + Point{0, 5});
    game.release();
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace tilewander
