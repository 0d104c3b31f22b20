/*
 * Builds the card that shows a monster's skills while its picture is held, with an arrow pointing
 * at the picture. create runs init, which loads the tip, stacks the skills in it, moves the arrow
 * to its top and places the panel; setArrowUpPos can then shift the arrow for an enemy slot. The
 * order matters: the arrow's height depends on the stacked card, and the panel's position on the
 * arrow and the parent.
 */
#include "Scenes/SkillDetailLayout.h"

#include "Core/Global.h"
#include "Widgets/Pictures.h"
#include "config/MonsterConfig.h"
#include "config/SkillConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr std::size_t maxSkills = 3;
constexpr float skillPictureScale = 0.7f;
constexpr Size skillTextBox{218, 132};
constexpr float skillFontSize = 20;
constexpr float addedTextScale = 0.9f;
constexpr int skillWidgetZ = 2;
constexpr int skillWidgetTag = 10;
constexpr int panelZ = 100;
constexpr Size dimSize{1280, 1920};
constexpr int dimOpacity = 153;
constexpr int enemySlots = 5;
constexpr float arrowStep = 70;
constexpr float lastArrowPull = 20;
constexpr int firstMirroredSlot = 3;
/// How far below the held picture the arrow's tip stands: clear of the level under it.
constexpr float gapUnderAnchor = 16;

std::string skillText(SkillId skill, int level, bool byOwnLevel) {
    const SkillConfig* record = SkillConfig::getByTag(skill);
    return record ? record->getContext(level, byOwnLevel) : std::string{};
}

ui::Label* addSkillText(ui::Widget& background, const ui::Widget& model, float y) {
    auto* text = ui::Label::create();
    text->setFontSize(skillFontSize);
    text->setContentSize(skillTextBox);
    text->setAlignment(TextAlign::Left, VerticalAlign::Center);
    text->setAnchorPoint(model.getAnchorPoint());
    text->setColor(model.getColor());
    text->setScale(addedTextScale);
    text->setPosition({model.getPosition().x, y});
    background.addChild(text);
    return text;
}

ui::ImageView* addPicture(ui::Widget& background, const ui::Widget& model, std::string_view picture,
                          float y) {
    auto* image = ui::ImageView::create(picture);
    image->setScale(model.getScale());
    image->setPosition({model.getPosition().x, y});
    background.addChild(image);
    return image;
}

} // namespace

// The last skill takes the layout's own widgets, in the lowest slot; each earlier one stands a slot higher.
void stackSkills(ui::Widget& tip, std::span<const SkillId> skills, int level, bool byOwnLevel) {
    // Skills past the third are dropped, and with none the tip is left as it was. Stack a tip only
    // once: a second run would take the grown card for one slot.
    const std::size_t count = std::min(skills.size(), maxSkills);
    if (count == 0)
        return;
    auto& background = *tip.find("skillBg");
    const Size one = background.getContentSize();
    const float slot = one.height;
    // With three skills and a card 100 high, a slot is 100, extra is 200 and the card becomes 300
    // high.
    const float extra = slot * static_cast<float>(count - 1);
    background.setContentSize({one.width, slot * static_cast<float>(count)});
    // The card hangs from the top of the tip: the tip grows upwards with it, and its arrow stays below.
    tip.setContentSize({tip.getContentSize().width, tip.getContentSize().height + extra});
    background.setPosition(background.getPosition() + Point{0, extra});

    auto& icon = *tip.find<ui::ImageView>("skill_icon");
    auto& frame = *tip.find<ui::ImageView>("skill_frame");
    auto& description = *tip.find<ui::Label>("skillDesc");
    for (ui::Widget* own : {static_cast<ui::Widget*>(&icon), static_cast<ui::Widget*>(&frame),
                            static_cast<ui::Widget*>(&description)})
        own->setPosition(own->getPosition() - Point{0, extra});

    const SkillId last = skills[count - 1];
    icon.setPicture(skillPicture(last));
    // Set before the loop below, because addPicture copies the scale of its model.
    icon.setScale(skillPictureScale);
    description.setContentSize(skillTextBox);
    description.setFontSize(skillFontSize);
    description.setText(skillText(last, level, byOwnLevel));

    for (std::size_t index = 0; index + 1 < count; ++index) {
        // With three slots of 100, index 0 is lifted by 200 and index 1 by 100. The heights are
        // read after the shift down by extra, so the first skill ends at the y the layout gave its
        // own widgets.
        const float lift = slot * static_cast<float>(count - 1 - index);
        addPicture(background, frame, frame.getPictureName(), frame.getPosition().y + lift);
        addPicture(background, icon, skillPicture(skills[index]), icon.getPosition().y + lift);
        addSkillText(background, description, description.getPosition().y + lift)
            ->setText(skillText(skills[index], level, byOwnLevel));
    }
}

SkillDetailLayout* SkillDetailLayout::create(const MonsterConfig* monster, ui::Widget* group,
                                             ui::Widget* view) {
    auto* layout = make<SkillDetailLayout>();
    return layout->init(monster, group, view) ? layout : nullptr;
}

bool SkillDetailLayout::init(const MonsterConfig* monster, ui::Widget* group, ui::Widget* view) {
    // `group` may be null: the panel is then added to the picture itself.
    if (!monster || !view)
        return false;
    group_ = group;
    anchorView_ = view;
    changeBgSize(monster);
    return true;
}

void SkillDetailLayout::changeBgSize(const MonsterConfig* monster) {
    setName("skill_detail");
    setTag(tag);
    setTouchEnabled(false);
    skillWidget_ = ui::Layout::load("skill.json");
    addChild(skillWidget_, skillWidgetZ, skillWidgetTag);
    // On the popup's widgets rather than on the picture, so that the pictures and rows after it stay below.
    (group_ ? group_ : anchorView_)->addChild(this, panelZ);

    // The rest of the screen dims while the finger holds the picture.
    dimLayer_ = ColorLayer::create({0, 0, 0}, dimSize);
    dimLayer_->setOpacity(dimOpacity);
    addChild(dimLayer_, -1);

    stackSkills(*skillWidget_, monster->skills, monster->level, false);
    setContentSize(skillWidget_->getContentSize());
    hangArrowOnTop();
    // Kept so that setArrowUpPos counts from the layout's place and repeated calls do not add up.
    arrowHomeX_ = skillWidget_->find("arrow_down")->getPosition().x;
    pointAtAnchor();
}

// The enemies stand at the top of the popup, so the card hangs below them and its arrow points up.
void SkillDetailLayout::hangArrowOnTop() {
    auto& arrow = *skillWidget_->find("arrow_down");
    const auto& background = *skillWidget_->find("skillBg");
    const float cardTop = background.getPosition().y;
    const float cardBottom = cardTop - background.getContentSize().height;
    // Mirrors the arrow across the card's middle: with the top at 300, the bottom at 100 and the
    // arrow at 80, it goes to 320, as far above the card as it was below.
    arrow.setPositionY(cardTop + (cardBottom - arrow.getPosition().y));
    arrow.setScaleY(std::abs(arrow.getScaleY()));
}

void SkillDetailLayout::setArrowUpPos(int pos) {
    if (!log::expect(pos > 0 && pos <= enemySlots, "tag must be bigger than 0 and smaller than 6"))
        return;
    auto& arrow = *skillWidget_->find("arrow_down");
    // Slots 1 to 4 give offsets of 0, 70, 140 and 210; slot 5 gives 280 less 20, so 260.
    float offset = static_cast<float>(pos - 1) * arrowStep;
    if (pos == enemySlots)
        offset -= lastArrowPull;
    arrow.setPositionX(arrowHomeX_ + offset);
    // Taken without its sign, so that a repeated call does not flip the arrow back.
    const float scaleX = std::abs(arrow.getScaleX());
    arrow.setScaleX(pos >= firstMirroredSlot ? -scaleX : scaleX);
    // The tip stays under the picture, so moving the arrow right within the card moves the card
    // left by as much.
    pointAtAnchor();
}

void SkillDetailLayout::pointAtAnchor() {
    const auto& arrow = *skillWidget_->find("arrow_down");
    const Rect held = anchorView_->getWorldBoundingBox();
    // The panel must already have a parent, in whose space its position is given.
    const Point heldBottom = getParent()->convertToNodeSpace({held.centre().x, held.origin.y});
    const float arrowHalfHeight = arrow.getContentSize().height * std::abs(arrow.getScaleY()) / 2;
    const Point arrowTip = arrow.getPosition() + Point{0, arrowHalfHeight};
    // With the picture's bottom at 500 and the arrow's tip at 330 within the panel, the panel goes
    // to 154 and the tip stands at 484.
    setPosition(heldBottom - Point{0, gapUnderAnchor} - arrowTip);

    const Point screenCentre = Director::instance().getVisibleRect().centre();
    // The layer is a child of the panel, so this must follow setPosition. Half its size, 640 by
    // 960, is taken off to bring its middle to the screen's centre.
    dimLayer_->setPosition(convertToNodeSpace(screenCentre) - dimSize.centre());
}

} // namespace tilewander
