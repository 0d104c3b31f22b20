/*
 * Lays out the row of battle props as tagged child nodes and keeps their stock, locks and spent
 * state in view. The constructor sends each slot through `addSlot`, which gives it a count or a
 * lock by the newest level; from then on a count pointer in `counts_` is what makes a slot open.
 * The index into `slots()` ties everything together: it sets a slot's place, its tag and its
 * entries in `counts_` and `used_`. At most one picture is out of its slot, as `out_` records.
 */
#include "Objects/PropsBar.h"

#include "Core/Global.h"
#include "Core/PlistData.h"
#include "Widgets/Placing.h"
#include "Widgets/ShaderUtils.h"
#include "config/PropConfig.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphLabel.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr int slotZ = 1;
constexpr int lockZ = 100;
constexpr Point slotAnchor{0.5f, 0.1f};
constexpr float slotSpacing = 0.2f;   ///< Of the visible width.
constexpr float launchHeight = 0.45f; ///< Of a slot, where a prop leaves it.

// Children of a slot, and of the bar, by the slot's index.
constexpr int countTagOffset = 5;
// Tags must not meet under one parent: the bar holds slots 0 to 4, masks 20 to 24 and lock plates
// 40 to 44, while inside a slot the picture has 0 to 4 and the count 5 to 9.
constexpr int lockMaskTagOffset = 20;
constexpr int lockLabelTagOffset = 40;
constexpr int countLabelTag = 1;

constexpr float countInset = 5;
constexpr Size digitCell{11, 14};
constexpr float lockMaskScale = 1.1f;
constexpr float lockLabelRaise = 4;
constexpr float lockFontSize = 16;

std::string picturesOf(std::string_view name) {
    return "prop_" + std::string(name) + ".png";
}

/// The height in the bar of the visible bottom edge. The battle scales the bar by the screen's fit, so on a
/// screen cropped at top and bottom the edge lies higher in the bar than in the world; the slots stand on it
/// there, where the board expects their tops.
float visibleBottom() {
    const auto& global = *Global::toIns();
    // A visible bottom of 40 under scales of 0.8 and 0.8 gives 40 / 0.64 = 62.5.
    return global.getWinZeroY() / (global.getWinScaleX() * global.getWinScaleY());
}

} // namespace

const std::array<PropsBar::Slot, PropsBar::slotCount>& PropsBar::slots() {
    static const std::array<Slot, slotCount> table{{
        {"muchui", ItemId::Hammer, PropType::Hammer, 12, "12关解锁", "到达第12关解锁"},
        {"yanhua", ItemId::Rocket, PropType::Rocket, 18, "18关解锁", "到达第18关解锁"},
        {"qiqiu", ItemId::Balloon, PropType::Balloon, 24, "24关解锁", "到达第24关解锁"},
        {"jiaohuan", ItemId::Swap, PropType::Swap, 30, "30关解锁", "到达第30关解锁"},
        {"bingdong", ItemId::Freeze, PropType::Freeze, 36, "36关解锁", "到达第36关解锁"},
    }};
    return table;
}

std::optional<int> PropsBar::slotOf(ItemId prop) {
    const auto& table = slots();
    const auto found = std::ranges::find(table, prop, &Slot::prop);
    return found == table.end() ? std::nullopt : std::optional(static_cast<int>(found - table.begin()));
}

std::optional<int> PropsBar::slotOf(PropType type) {
    const auto& table = slots();
    const auto found = std::ranges::find(table, type, &Slot::type);
    return found == table.end() ? std::nullopt : std::optional(static_cast<int>(found - table.begin()));
}

PropsBar::PropsBar(int newestLevel) : newestLevel_(newestLevel) {
    for (int index = 0; index < slotCount; ++index)
        addSlot(index);
}

void PropsBar::addSlot(int index) {
    const auto& global = *Global::toIns();
    const float visibleWidth = global.getWinWidthX() - global.getWinZeroX();
    // Slot 2 stands at 0 and the others to either side: a visible width of 640 at scale 1 puts
    // them at -256, -128, 0, 128 and 256.
    const float x = visibleWidth / global.getWinScaleX() * slotSpacing * static_cast<float>(index - 2);
    auto* slot = addPicture(*this, "prop_bg.png", {{x, visibleBottom()}, slotAnchor, slotZ, index});
    const Size size = slot->getContentSize();
    addPicture(*slot, picturesOf(slots()[static_cast<std::size_t>(index)].name),
               {{size.width / 2, size.height / 2}, centred, 0, index});
    if (newestLevel_ >= slots()[static_cast<std::size_t>(index)].openFrom)
        addCount(index);
    else
        addLock(index);
}

void PropsBar::addCount(int index) {
    Node* slot = this->slot(index);
    auto* badge = Sprite::createWithSpriteFrameName("prop_num.png");
    const Size size = badge->getContentSize();
    // Near the slot's lower right corner: a 30 by 30 badge in a slot 100 wide is centred at 75,
    // 35.
    addPlaced(*slot, badge,
              {{slot->getContentSize().width - size.width + countInset, size.height + countInset},
               centred,
               0,
               index + countTagOffset});
    auto* count = GlyphLabel::create("0", "skill_num.png", digitCell);
    addPlaced(*badge, count, {{size.width / 2, size.height / 2}, centred, 0, countLabelTag});
    // Stored before `showStock`, which skips a slot without a count.
    counts_[static_cast<std::size_t>(index)] = count;
    showStock(index);
}

// The lock lies in the bar, not in the slot, so `unlock` can take it off by tag and leave the slot
// itself alone.
void PropsBar::addLock(int index) {
    const Point at = slot(index)->getPosition();
    auto* mask = addPicture(*this, "prop_lock_mask.png", {at, slotAnchor, lockZ, index + lockMaskTagOffset});
    mask->setScale(lockMaskScale);
    auto* plate = addPicture(*this, "prop_lock_bg.png",
                             {at + Point{0, lockLabelRaise}, {0.5f, 0}, lockZ, index + lockLabelTagOffset});
    auto* label = Label::create(slots()[static_cast<std::size_t>(index)].lockLabel, gameFont(), lockFontSize,
                                plate->getContentSize(), TextAlign::Center, VerticalAlign::Top);
    addPlaced(*plate, label, {{}, {0, 0}});
}

std::optional<int> PropsBar::slotAt(Point world) const {
    const Point local = convertToNodeSpace(world);
    // Locked slots are found too, so a caller has to ask `isOpen`.
    for (int index = 0; index < slotCount; ++index) {
        if (const Node* slot = this->slot(index); slot && slot->getBoundingBox().contains(local))
            return index;
    }
    return std::nullopt;
}

bool PropsBar::isOpen(int index) const {
    // The range is tested before the array is read, so any index may be asked about.
    return index >= 0 && index < slotCount && counts_[static_cast<std::size_t>(index)] != nullptr;
}

Point PropsBar::slotPos(int index) const {
    const Node* slot = this->slot(index);
    if (!slot)
        return {};
    // A slot 100 high gives 45 above the visible edge; its box begins 10 below that edge, so this
    // is 55 up the box.
    return {slot->getPosition().x, visibleBottom() + launchHeight * slot->getContentSize().height};
}

Sprite* PropsBar::picture(int index) const {
    const Node* slot = this->slot(index);
    return slot ? slot->getChildByTag<Sprite>(index) : nullptr;
}

void PropsBar::press(int index) const {
    if (Node* slot = this->slot(index))
        slot->setScale(pressedScale);
}

void PropsBar::releaseAll() const {
    for (int index = 0; index < slotCount; ++index)
        slot(index)->setScale(1);
}

int PropsBar::stock(int index) const {
    return index >= 0 && index < slotCount
               ? PropConfig::countOf(slots()[static_cast<std::size_t>(index)].prop)
               : 0;
}

void PropsBar::showStock(int index) const {
    if (GlyphLabel* count = isOpen(index) ? counts_[static_cast<std::size_t>(index)] : nullptr)
        count->setString(std::to_string(stock(index)));
}

void PropsBar::unlock(int index) {
    if (index < 0 || index >= slotCount)
        return;
    removeChildByTag(index + lockMaskTagOffset);
    removeChildByTag(index + lockLabelTagOffset);
    // A slot that was open already keeps its count, as a second would share its tag; it is only
    // brought up to date below.
    if (!isOpen(index))
        addCount(index);
    showStock(index);
}

void PropsBar::markUsed(int index) {
    // Expects an index of 0 to 4, as the array is written unchecked.
    used_[static_cast<std::size_t>(index)] = true;
    grey(index, true);
}

void PropsBar::clearUsed(bool freezeToo) {
    // The table holds the freeze, so the optional has a value.
    const int freeze = *slotOf(PropType::Freeze);
    for (int index = 0; index < slotCount; ++index) {
        if (index == freeze && !freezeToo)
            continue;
        used_[static_cast<std::size_t>(index)] = false;
        grey(index, false);
    }
}

void PropsBar::grey(int index, bool on) const {
    const Node* slot = this->slot(index);
    if (!slot)
        return;
    // Greys the picture and the count's badge; a locked slot has no badge, hence the test.
    for (const int tag : {index, index + countTagOffset}) {
        if (auto* sprite = slot->getChildByTag<Sprite>(tag))
            on ? ShaderUtils::AddShaderGray(sprite) : ShaderUtils::RemoveShaderGray(sprite);
    }
}

void PropsBar::takeOut(int index) {
    // Shows the picture of the prop before, since `out_` can remember just one.
    putBack();
    if (Sprite* shown = picture(index)) {
        shown->setVisible(false);
        out_ = index;
    }
}

void PropsBar::putBack() {
    if (!out_)
        return;
    if (Sprite* shown = picture(*out_))
        shown->setVisible(true);
    out_.reset();
}

} // namespace tilewander
