/*
 * Helpers that show game values on widgets found by name in a layout. They keep no state of their
 * own; what must survive between calls is stored on the widgets, as a child's tag or a badge's
 * user data. Most can be called again on the same widget to replace what it showed.
 */
#include "Widgets/Displays.h"

#include "Core/Lang.h"
#include "Rules/PetGrowth.h"
#include "Widgets/Pictures.h"
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>

namespace tilewander {
namespace {

constexpr Color enoughGreen{66, 170, 18};
constexpr Color shortRed{209, 69, 64};

} // namespace

void showStageStars(ui::Widget& layout, std::string_view pattern, int stage) {
    for (int number = 1; number <= rules::maxPetStage; ++number) {
        auto* star = layout.find<ui::ImageView>(Lang::format(pattern, number));
        // The picture depends on the stage and not on the star's number: at stage 2 the first two
        // stars show, both with the same picture.
        star->setPicture(stageStarPicture(stage));
        star->setVisible(number <= stage);
    }
}

void popStageStars(ui::Widget& layout, std::string_view pattern, int stage) {
    showStageStars(layout, pattern, stage);
    for (int number = 1; number <= rules::maxPetStage; ++number) {
        auto* star = layout.find(Lang::format(pattern, number));
        // Actions left from an earlier call would go on changing the scale set on the next line.
        star->stopAllActions();
        star->setScale(0);
        if (number <= stage)
            star->runAction(
                sequence(delay(0.15f * static_cast<float>(number - 1)), elasticOut(scaleTo(1, 1), 0.2f)));
    }
}

void showAttackType(ui::Widget& layout, AttackType type, std::string_view suffix) {
    layout.setVisibleOf(Lang::format("shitou%s", suffix), type == AttackType::Rock);
    layout.setVisibleOf(Lang::format("jiandao%s", suffix), type == AttackType::Scissors);
    layout.setVisibleOf(Lang::format("bu%s", suffix), type == AttackType::Paper);
}

ui::ImageView* itemView(ItemId item, float scale) {
    auto* view = ui::ImageView::create(itemPicture(item));
    view->setScale(scale);
    return view;
}

ui::ImageView* showItem(ui::Widget& slot, ItemId item, float scale) {
    constexpr int pictureTag = 100;
    // The tag marks the picture from an earlier call, which is removed here, so a view returned
    // before should not be used after this.
    slot.removeChildByTag(pictureTag);
    auto* view = itemView(item, scale);
    view->setPosition(slot.getContentRect().centre());
    slot.addChild(view, 0, pictureTag);
    return view;
}

void showIcon(ui::Widget& layout, std::string_view name, std::string_view picture, float width) {
    auto* icon = layout.find<ui::ImageView>(name);
    icon->setPicture(picture);
    // The scale is worked out from the picture's width, so the new picture must be set first.
    icon->scaleToWidth(width);
}

Color getMaterialColor(int owned, int needed) {
    // Exactly enough counts as enough: 5 of 5 is green.
    return owned >= needed ? enoughGreen : shortRed;
}

void showOwned(ui::Widget& layout, std::string_view name, int owned, int needed) {
    layout.setTextOf(name, owned);
    layout.find(name)->setColor(getMaterialColor(owned, needed));
}

void showCount(ui::Widget& layout, std::string_view name, int count) {
    constexpr float margin = 7; // On either side of the digits, clear of the badge's round ends.
    auto& number = *layout.find(name);
    layout.setTextOf(name, count);
    Node* badge = number.getParent();
    if (!badge)
        return;
    // The badge keeps its width as laid out in its user data, and goes back to it for a short count.
    const Size size = badge->getContentSize();
    // A user data of 0 means that the laid out width has not been recorded yet.
    if (badge->getUserData() == 0)
        badge->setUserData(static_cast<int>(std::lround(size.width)));
    const float wanted = number.getContentSize().width * number.getScaleX() + 2 * margin;
    // For a badge laid out 30 wide, digits 10 wide need 24 and it stays at 30; digits 40 wide
    // stretch it to 54.
    const float width = std::max(static_cast<float>(badge->getUserData()), wanted);
    if (width == size.width)
        return;
    badge->setContentSize({width, size.height});
    // Keeps the right edge where it was, whatever the anchor. Growing from 30 to 54 with a centred
    // anchor moves the badge 12 to the left.
    badge->setPositionX(badge->getPosition().x - (width - size.width) * (1 - badge->getAnchorPoint().x));
}

void fitWidth(Node& text, float width) {
    const float wide = text.getContentSize().width;
    // Only ever shrinks: 200 wide in a space of 150 gives 0.75, while shorter text returns to 1.
    // The content size ignores the scale, so repeated calls do not add up.
    text.setScale(wide > width ? width / wide : 1);
}

} // namespace tilewander
