/*
 * Builds and animates the bar that shows how much anger a skill still needs: a plate with icon,
 * count and skill picture, and a gauge whose liquid grows. The constructor creates all the child
 * nodes, and the other methods use them through the stored pointers without checks. `showAnger`
 * moves the liquid and the count, `lightUp` switches to the full look and starts the shaking, and
 * `powerFullCut` slides the full bar away and then returns everything to the empty state. `retire`
 * fades the bar out and removes it.
 */
#include "Objects/SkillBar.h"

#include "Core/Global.h"
#include "Objects/Candy.h"
#include "Widgets/Effect.h"
#include "Widgets/Pictures.h"
#include "Widgets/Placing.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphLabel.h"

#include <array>

namespace tilewander {
namespace {

constexpr int angerIconTag = 13;
constexpr int countTag = 11;
constexpr int fullPlateTag = 12;
constexpr int skillPictureTag = 121;
constexpr int fillTag = 21;
constexpr int sparksTag = 211;
constexpr int fullBarTag = 22;
constexpr int fullSparksTag = 221;
constexpr float fadeTime = 0.5f;
/// How much of the plate the anger icon covers.
constexpr float iconShare = 0.78f;
// `powerFullCut` multiplies this by the image scale, while the shaking of the whole bar uses it as
// it is.
constexpr int shakeStep = 2;

/// The colour of the bar's liquid: that of the anger pieces, or a rainbow for the specials.
std::string_view colourName(AngerType anger) {
    // In the order of the anger values, which start at 1: 1 gives blue and 6 green. The list must
    // hold at least `colourCount` names, or the index would run past its end.
    constexpr std::array names{"blue", "yellow", "orange", "red", "purple", "green"};
    const int colour = toInt(anger);
    return colour >= 1 && colour <= colourCount ? names[colour - 1] : "color";
}

/// A board piece that stands for the kind of anger: the colour, or a line or bomb for the specials.
Candy* makeAngerIcon(AngerType anger) {
    // Relies on the specials coming after the colours in `AngerType`, and on both enums numbering
    // the colours alike, since the value is converted directly.
    const bool special = anger >= AngerType::Line;
    auto* icon = Candy::creatwith(special ? CandyType::LastColour : CandyType{toInt(anger)});
    if (anger == AngerType::Line)
        icon->beAngerRowCol(true);
    else if (anger == AngerType::Bomb)
        icon->beAngerBoom(true);
    return icon;
}

} // namespace

// The plate comes first because the bar takes its height from it, and the add methods then hang
// their nodes on the plate or measure against the bar's size.
SkillBar::SkillBar(AngerType anger, SkillId skill, int angerNeeded) : angerNeeded_(angerNeeded) {
    const Global& global = *Global::toIns();
    plate_ = Sprite::createWithSpriteFrameName("skill_background.png");
    setContentSize({global.getWinWidthX() - global.getWinZeroX(), plate_->getContentSize().height});
    setAnchorPoint({0.5f, 0.1f});
    addPlate(anger);
    addSkillPicture(skill);
    addGauge(anger);

    for (Node* node : {static_cast<Node*>(this), static_cast<Node*>(plate_)}) {
        node->setCascadeOpacity(true);
        node->setOpacity(0);
        node->runAction(fadeTo(fadeTime, opaque));
    }
}

void SkillBar::addPlate(AngerType anger) {
    addPlaced(*this, plate_, {.anchor = {}, .z = 1, .tag = plateTag});
    const Size plate = plate_->getContentSize();

    Candy* icon = makeAngerIcon(anger);
    const Size own = icon->getContentSize();
    // Each axis is scaled on its own, so the icon may be stretched. On a 100 by 100 plate, a 50 by
    // 40 icon gets 1.56 and 1.95 and covers 78 by 78.
    icon->setScale(plate.width * iconShare / own.width, plate.height * iconShare / own.height);
    angerIcon_ = addPlaced(*plate_, icon, {.at = plate.centre(), .tag = angerIconTag});

    // The label is a child of the plate, not of the icon, so it needs the icon's size after
    // scaling.
    const Size shown{own.width * icon->getScaleX(), own.height * icon->getScaleY()};
    count_ = GlyphLabel::create(std::to_string(angerNeeded_), "skill_num.png", {11, 14});
    addPlaced(*plate_, count_,
              {.at = {plate.width - shown.width * 0.22f, shown.height * 0.22f},
               .anchor = {1, 0},
               .z = 1,
               .tag = countTag});
}

void SkillBar::addSkillPicture(SkillId skill) {
    const Point middle = plate_->getContentSize().centre();
    fullPlate_ = addPicture(*plate_, "skillfull_background.png",
                            {.at = middle, .anchor = {0.5f, 0.49f}, .z = 2, .tag = fullPlateTag});
    fullPlate_->setOpacity(0);

    log::info("skill name:{}", skillPicture(skill));
    skillPicture_ = addPicture(*fullPlate_, skillPicture(skill),
                               {.at = fullPlate_->getContentSize().centre(), .tag = skillPictureTag});
    // One hundredth of the full size, the size from which `lightUp` grows it. `skillScale`
    // measures the picture, so the picture must exist by now.
    skillPicture_->setScale(skillScale() * 0.01f);
    skillPicture_->setVisible(false);
}

// The scale that makes the picture as tall as the plate: 120 over 80 gives 1.5. A picture without
// height gets 1 instead of a division by zero.
float SkillBar::skillScale() const {
    const float height = skillPicture_->getContentSize().height;
    return height > 0 ? plate_->getContentSize().height / height : 1;
}

void SkillBar::addGauge(AngerType anger) {
    const Global& global = *Global::toIns();
    gauge_ = addPicture(*this, "power_background.png",
                        {.at = {getContentSize().width, 0}, .anchor = {0.995f, 0}, .tag = gaugeTag});
    gauge_->setScaleX(global.getWinScaleX());
    const Size gauge = gauge_->getContentSize();

    const std::string colour{colourName(anger)};
    fill_ = addPicture(*gauge_, colour + "_power.png",
                       {.at = {5, gauge.height / 2}, .anchor = {0, 0.3f}, .tag = fillTag});
    // The left anchor stays put, so scaling x from 0 to 1 makes the liquid grow to the right.
    fill_->setScaleX(0);
    const Size fill = fill_->getContentSize();
    sparks_ = addBurst("nengliangcao.plist", *fill_, {fill.width, fill.height / 2});
    sparks_->setAnchorPoint({1, 0.5f});
    sparks_->setTag(sparksTag);

    fullBar_ = addPicture(*gauge_, colour + "_powerfull.png",
                          {.at = fullBarHome(), .anchor = {0.5f, 0.45f}, .tag = fullBarTag});
    fullBar_->setVisible(false);
    auto* glitter = addBurst("jnnengliangtiao.plist", *fullBar_, fullBar_->getContentSize().centre());
    glitter->setScale(1.2f);
    glitter->setTag(fullSparksTag);
}

// Shared by the setup, the drain and the reset, so that the full bar returns to where it began. A
// gauge 400 wide with a window zero of 20 gives x 215.
Point SkillBar::fullBarHome() const {
    const Size gauge = gauge_->getContentSize();
    return {gauge.width / 2 + Global::toIns()->getWinZeroX() - 5, gauge.height / 2};
}

void SkillBar::retire() {
    // Must come before the fade, as it also puts the bar back in its resting place. The next line
    // cancels a fade-in that may still be running and would fight the fade-out.
    skillBarShakeAniSwitch(false);
    stopAllActions();
    runAction(sequence(fadeTo(fadeTime, 0), removeSelf()));
}

// `fill` is a share of the full length and is not clamped here. Stopping the previous scaling
// first lets quick successive calls replace each other.
void SkillBar::showAnger(float fill, int piecesLeft) {
    constexpr float fillTime = 0.5f;
    fill_->stopAllActions();
    fill_->runAction(scaleTo(fillTime, fill, 1));
    // The sparks ride on the end of the liquid without being squeezed by it.
    sparks_->stopAllActions();
    // The sparks are a child of the liquid and inherit its scale: at a fill of 0.25 they get 4,
    // and the product is 1 again. Zero is kept out of the division.
    sparks_->runAction(scaleTo(fillTime, fill > 0 ? 1 / fill : 0, 1));
    count_->setString(std::to_string(piecesLeft));
}

void SkillBar::lightUp() {
    const float scale = skillScale();
    skillPicture_->stopAllActions();
    // Back to the tiny size first, so that the growth starts small each time. Four half turns make
    // 720 degrees, which leaves the picture at the angle it started from.
    skillPicture_->setScale(scale * 0.01f);
    skillPicture_->setVisible(true);
    skillPicture_->runAction(together(repeat(rotateBy(0.15f, 180), 4), backOut(scaleTo(0.4f, scale))));
    addBurst("tubiaozhuanhuan.plist", *plate_, fullPlate_->getPosition())->setScale(0.5f);
    fullPlate_->stopAllActions();
    fullPlate_->runAction(fadeTo(0.6f, opaque));
    fullBar_->setVisible(true);
    skillBarShakeAniSwitch(true);
}

void SkillBar::powerFullCut(std::function<void()> drained) {
    const float step = Global::toIns()->getimageScale() * shakeStep;
    const Point home = fullBarHome();
    // Ten rounds of three 0.05 second moves last 1.5 seconds, as long as the slide beside them.
    // The moves of a round add up to zero, so the height does not drift.
    auto shudder = repeat(
        sequence(moveBy(0.05f, {0, step}), moveBy(0.05f, {0, -2 * step}), moveBy(0.05f, {0, step})), 10);
    fullBar_->stopAllActions();
    fullBar_->runAction(sequence(together(moveTo(1.5f, {-home.x, home.y}), std::move(shudder)),
                                 call([this, drained = std::move(drained)] {
                                     powerFullCutCallBack();
                                     if (drained)
                                         drained();
                                 })));
    // The liquid is emptied while the full bar is still sliding; the callback shows it again.
    fill_->stopAllActions();
    fill_->setVisible(false);
    fill_->setScaleX(0);
}

void SkillBar::powerFullCutCallBack() {
    fill_->setVisible(true);
    fullBar_->setVisible(false);
    skillBarShakeAniSwitch(false);
    fullBar_->setPosition(fullBarHome());

    skillPicture_->setVisible(true);
    // Undoes `lightUp`: the turns run backwards and the size shrinks to a hundredth. The picture
    // is hidden after 1.2 seconds, 0.6 for the turns and 0.6 of delay; a `lightUp` before then
    // cancels the pending hide.
    skillPicture_->runAction(
        sequence(together(repeat(rotateBy(0.15f, -180), 4), scaleBy(0.4f, 0.01f)), delay(0.6f), hide()));
    fullPlate_->runAction(fadeTo(0.6f, 0));
    count_->setString(std::to_string(angerNeeded_));
}

void SkillBar::skillBarShakeAniSwitch(bool on) {
    // Without this check, a second switch-on would record a shaken position as home, and a
    // switch-off without a switch-on would move the bar to a stale one.
    if (on == isScheduled(&SkillBar::skillBarShakeAni))
        return;
    if (on) {
        home_ = getPosition();
        schedule(&SkillBar::skillBarShakeAni, 0);
    } else {
        unschedule(&SkillBar::skillBarShakeAni);
        setPosition(home_);
    }
}

// With an interval of 0 it runs every frame. From home the bar goes to +2 on both axes, then to
// -2, then to +2 again. Each position is computed from `home_`, so moving the bar by other means
// during the shaking does not last.
void SkillBar::skillBarShakeAni() {
    const float step = getPosition().x > home_.x ? -shakeStep : shakeStep;
    setPosition(home_ + Point{step, step});
}

} // namespace tilewander
