/*
 * Wraps a sprite, a layout or an armature as a button, and turns touches on it into a zoom, a
 * sound and a selector call. Each change method adds the face, hands it to the touch test and
 * hides the red dot. Touches are taken only between entering and leaving the scene.
 */
#include "Widgets/UnitButton.h"

#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "engine/ui/WidgetLayer.h"

namespace tilewander {

UnitButton* UnitButton::createWithSprite(Sprite* sprite) {
    auto* button = create();
    button->changeBG(sprite);
    return button;
}

UnitButton* UnitButton::createWithUI(std::string_view layoutFile) {
    auto* button = create();
    button->changeUI(layoutFile);
    return button;
}

UnitButton* UnitButton::createWithArmature(std::string_view name) {
    auto* button = create();
    button->changeArmature(name);
    return button;
}

UnitButton::UnitButton()
    : NodeTouch(static_cast<Node&>(*this)), NodeSelector(static_cast<Node&>(*this)),
      redPoint_(Sprite::create("hongdian.png")) {
    setAnchorPoint(centred);
    redPoint_->setVisible(false);
    addChild(redPoint_, 2);
}

void UnitButton::changeBG(Sprite* sprite) {
    if (bgSprite_)
        bgSprite_->removeFromParent();
    bgSprite_ = sprite;
    addChild(sprite);
    configTouchTest(sprite);
    setPointVisilbe(false);
}

void UnitButton::changeUI(std::string_view layoutFile) {
    auto* uiLayer = ui::WidgetLayer::create();
    addChild(uiLayer, 2);
    layout_ = ui::Layout::load(layoutFile);
    // Moves the layout back by half its size, so that its middle lies on the button's origin: 100
    // by 60 goes to (-50, -30).
    layout_->setPosition(-layout_->getContentSize().centre());
    layout_->setTouchEnabled(false); // The touch is the button's.
    uiLayer->addChild(layout_);
    configTouchTest(layout_);
    setPointVisilbe(false);
}

void UnitButton::changeArmature(std::string_view name) {
    armatureJsonFile_ = name;
    ArmatureCache::instance().addFile(Lang::format("%s.ExportJson", name));
    armature_ = Armature::create(name);
    addChild(armature_, 1);
    // The size comes first, because the touch area and the dot's place are read from it.
    setSize(armature_->getBoundingBox().size);
    configTouchTest(armature_, Rect::around({}, getSize()));
    setPointVisilbe(false);
}

void UnitButton::setPointVisilbe(bool visible) {
    // Placed anew on each call, as the face may have changed: a size of 100 by 50 gives (40, 20),
    // just inside the upper right corner.
    redPoint_->setPosition(Point{getSize().width, getSize().height} * 0.4f);
    redPoint_->setVisible(visible);
}

void UnitButton::onEnter() {
    Node::onEnter();
    startDelegateTouch();
}

void UnitButton::onExit() {
    stopDelegateTouch();
    Node::onExit();
}

void UnitButton::renderTouchState() {
    // Scales from the rest scale, not the present one, so presses never add up: 2 becomes 2.2 and
    // returns to 2.
    if (zoomTouch_)
        setScale(isPressed() ? curScale_ * 1.1f : curScale_);
}

void UnitButton::activateTouch() {
    playClickSound();
    invokeSelector();
}

void UnitButton::playClickSound() const {
    if (hasClickSound_)
        playSound("BUTTON");
}

} // namespace tilewander
