/*
 * Checks which widget receives a touch and which events it hears until the finger lifts. Touches
 * enter through the shared dispatcher, pass to the layer and end in the button's listener, which
 * records them in events. A test plays a tap or a drag and compares what heard returns. Time
 * matters in the tests of the button's rest and the list's glide, so these also run the scene.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLayer.h"
#include "support/EngineScene.h"

#include <gmock/gmock.h>

namespace engine::ui {
namespace {

using enum TouchEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point onButton{100, 100};
constexpr Point offButton{300, 100};

class WidgetTouch : public EngineScene {
protected:
    WidgetTouch() {
        // The body runs after all members are initialised, so the button already stands in the
        // layer.
        button->addTouchEventListener([this](Widget*, TouchEvent event) { events.push_back(event); });
    }

    template <class T>
    T* place(Node* parent, Point position, Size size) {
        T* widget = make<T>();
        widget->setPosition(position);
        widget->setContentSize(size);
        parent->addChild(widget);
        return widget;
    }

    /// A view 200 high on an area of 600, with the button at its top.
    ScrollView* putButtonInList() {
        auto* list = place<ScrollView>(layer, {0, 0}, {400, 200});
        list->setInnerHeight(600);
        button->removeFromParent();
        // The view shows heights 400 to 600 of the area at first, so 500 appears at 100 and
        // onButton still hits the button.
        button->setPosition({100, 500});
        list->addChild(button);
        return list;
    }

    void tap(Point at) {
        finger.began(at);
        finger.ended(at);
    }

    /// Leaves the finger down.
    void drag(Point from, Point to) {
        constexpr int steps = 5;
        finger.began(from);
        for (int step = 1; step <= steps; ++step) {
            finger.moved(from + (to - from) * static_cast<float>(step) / steps);
            // A frame after each move lets time pass during the drag, as it would under a real
            // finger.
            run(frame);
        }
    }

    // Taking the events also clears them, so each call reports only what came since the last.
    std::vector<TouchEvent> heard() { return std::exchange(events, {}); }

    TouchDispatcher& finger = TouchDispatcher::instance();
    WidgetLayer* layer = add<WidgetLayer>();
    // Members are initialised in order of declaration, so the layer must stay above the button
    // that is put into it.
    Button* button = place<Button>(layer, onButton, {80, 80});
    std::vector<TouchEvent> events;
};

TEST_F(WidgetTouch, TheSecondListenerFollowsTheFirstEvenWhenThatRemovesTheLayer) {
    std::string order;
    // This callback replaces itself, removes the layer and drains the pool while it runs. The
    // second listener must still be called afterwards, which gives the last "sound".
    button->onClick([&] {
        order += "click ";
        button->onClick([] {});
        layer->removeFromParent();
        autorelease::drain();
    });
    button->addSoundableTouchEventListener([&](Widget*, TouchEvent) { order += "sound "; });
    tap(onButton);
    EXPECT_EQ(order, "sound click sound ");
}

TEST_F(WidgetTouch, LiftingElsewhereCancelsUnlessItIsADragSurface) {
    drag(onButton, offButton);
    EXPECT_FALSE(button->isPressed());
    finger.ended(offButton);
    EXPECT_EQ(heard().back(), Cancelled);

    button->setDragSurface(true);
    drag(onButton, offButton);
    finger.ended(offButton);
    EXPECT_EQ(heard().back(), Ended);
    EXPECT_EQ(button->getTouch().startLocation, onButton);
}

TEST_F(WidgetTouch, AButtonRestsForASecondAfterAClickUnlessTheLimitIsOff) {
    tap(onButton);
    run(0.9f);
    tap(onButton);
    // The second tap comes 0.9 seconds after the click, within the rest, so it adds no events.
    EXPECT_THAT(heard(), ElementsAre(Began, Ended));

    run(0.2f);
    button->setTouchLimit(false);
    tap(onButton);
    tap(onButton);
    EXPECT_THAT(heard(), ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(WidgetTouch, AButtonSwitchedOffUnderTheFingerGetsItsEndAndStaysOff) {
    finger.began(onButton);
    button->setAvailable(false);
    finger.ended(onButton);
    EXPECT_THAT(heard(), ElementsAre(Began, Ended));

    button->setVisible(true);
    // Two seconds outlast the rest after a click, so the silence that follows can only come from
    // the button being switched off.
    run(2);
    tap(onButton);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(WidgetTouch, ARemovedWidgetHearsNoMore) {
    finger.began(onButton);
    button->removeFromParent();
    finger.moved(offButton);
    run(frame);
    finger.ended(onButton);
    EXPECT_THAT(heard(), ElementsAre(Began));
}

TEST_F(WidgetTouch, TheUppermostShownAndUnclippedWidgetGetsTheTouch) {
    button->setTouchLimit(false);
    auto* panel = place<Panel>(layer, {0, 0}, {50, 50});
    // This button lies outside its panel of 50 by 50 and covers the other. It takes the touch
    // until the panel is hidden or clips it.
    place<Button>(panel, onButton, {80, 80});
    tap(onButton);
    EXPECT_THAT(heard(), IsEmpty());

    panel->setVisible(false);
    tap(onButton);
    EXPECT_THAT(heard(), ElementsAre(Began, Ended));

    panel->setVisible(true);
    panel->setClippingEnabled(true);
    tap(onButton);
    EXPECT_THAT(heard(), ElementsAre(Began, Ended));
    // No widget lies at this point, so the layer must decline the touch.
    EXPECT_FALSE(layer->touchBegan({offButton, offButton, offButton}));
}

TEST_F(WidgetTouch, DraggingAListCancelsItsButtonButAShakyTapDoesNot) {
    ScrollView* list = putButtonInList();
    button->setTouchLimit(false);
    drag(onButton, {100, 105});
    finger.ended({100, 105});
    EXPECT_EQ(heard().back(), Ended);
    // A move of 5 still counts as a tap, so the list must not shift at all.
    EXPECT_EQ(list->getScrollOffset(), 0);

    drag(onButton, {100, 180});
    finger.ended({100, 180});
    EXPECT_THAT(heard(), ElementsAre(Began, Cancelled));
    // The list follows the finger for the full 80, with nothing lost to the distance that tells a
    // drag from a tap: 100 + 80 = 180.
    EXPECT_NEAR(button->getWorldPosition().y, 180, 0.01);

    run(3);
    EXPECT_GT(list->getScrollOffset(), 150) << "it glides on";
    list->setInnerHeight(250);
    // The offset can be at most 250 - 200 = 50, so the shorter area pulls it back from beyond 150.
    EXPECT_EQ(list->getScrollOffset(), 50);
}

TEST_F(WidgetTouch, OnlyABouncingListIsPulledPastItsEndAndItSpringsBack) {
    ScrollView* list = putButtonInList();
    for (const bool bounces : {false, true}) {
        list->setBounceEnabled(bounces);
        drag({300, 180}, {300, 20});
        // The list starts at its top, where dragging down pushes the offset below 0 only if it
        // bounces.
        EXPECT_EQ(list->getScrollOffset() < 0, bounces);
        finger.ended({300, 20});
        run(1);
        EXPECT_EQ(list->getScrollOffset(), 0);
    }
}

} // namespace
} // namespace engine::ui
