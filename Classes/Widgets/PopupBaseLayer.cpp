/*
 * Builds a popup from a layout file, scales it in over a cover, and later scales it out and
 * removes it. The close button, the cover and closePopup all lead to closePropLayer, where
 * closing_ lets a single closing through. The closing motion ends in removeUI, so the popup stays
 * in the scene for half a second after it has begun to close.
 */
#include "Widgets/PopupBaseLayer.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Widgets/SceneCover.h"
#include "Widgets/UIButtonHelper.h"
#include "engine/action/Actions.h"
#include "engine/ui/WidgetLayer.h"

namespace tilewander {
namespace {

constexpr float motionTime = 0.5f;
// The cover lies under the frame, and the frame's widgets over what a popup adds to it at depth 0.
constexpr int coverZ = 1;
constexpr int containerZ = 3;
constexpr int widgetsZ = 2;

} // namespace

PopupBaseLayer::PopupBaseLayer() : NodeSelector(static_cast<Node&>(*this)) {
    setTouchPriority(touchPriority::behindPopup);
    Event::add(
        this, [this](int action) { acceptAction_ = AcceptAction{action}; }, Event::changeAcceptAction);
}

PopupBaseLayer::~PopupBaseLayer() {
    // The handler added in the constructor captures `this`, so it must not outlive the popup.
    Event::remove(this);
}

void PopupBaseLayer::initPopup(std::string_view layoutFile, int coverOpacity) {
    const auto& global = *Global::toIns();
    // The design scale only ever shrinks a popup: with a factor of 1, a scale of 0.8 gives 0.76,
    // while 1.2 still gives 0.95.
    targetScale_ = openScale * scaleFactor_ * std::min(global.getDesignScale(), 1.f);

    if (!sceneCover_) {
        sceneCover_ = SceneCover::create(touchPriority::popup, coverOpacity);
        addChild(sceneCover_, coverZ);
    }

    container_ = Node::create();
    container_->setAnchorPoint(centred);
    container_->setPosition(global.designCenter());
    container_->setCascadeOpacity(true);
    addChild(container_, containerZ);

    // It shares the cover's priority, and is served first because it enters the scene later.
    uiLayer_ = ui::WidgetLayer::create();
    uiLayer_->setTouchPriority(touchPriority::popup);
    uiLayer_->setCascadeOpacity(true);
    container_->addChild(uiLayer_, widgetsZ);

    layout_ = ui::Layout::load(layoutFile);
    layout_->setPosition(-layout_->getContentSize().centre());
    uiLayer_->addChild(layout_);
    wireCloseButton();

    container_->setScale(0);
    // The cover gets its selector only once the opening motion is over, so an earlier tap on it
    // does not close the popup. The close button works from the start.
    container_->runAction(
        sequence(elasticOut(scaleTo(motionTime, targetScale_), 1), call([this] { setCoverSelector(); })));
    playSound("PAGE");
}

void PopupBaseLayer::wireCloseButton() {
    closeButton_ =
        UIButtonHelper::sharedUIButtonHelper()->createSoundableBtn(layout_->tryFind<ui::Button>("closeBtn"));
    if (!closeButton_)
        return;
    closeButton_->setUserData(UIButtonHelper::closeButtonMark);
    closeButton_->addTouchEventListener([this](ui::Widget* sender, ui::TouchEvent type) {
        // Checked here as well as in the base, so that overrides of closePropLayer are not entered
        // during the closing.
        if (!closing_)
            closePropLayer(sender, type);
    });
}

void PopupBaseLayer::setCoverSelector() {
    sceneCover_->setSelector([this](Node* cover) {
        if (!closing_)
            sceneCoverSelector(cover);
    });
}

void PopupBaseLayer::sceneCoverSelector(Node*) {
    if (!closeOnCoverTouch_)
        return;
    playSound("BUTTONCLOSE");
    // The sender is null on this path, so overrides must not rely on it.
    closePropLayer(nullptr, ui::TouchEvent::Ended);
}

void PopupBaseLayer::closePopup() {
    if (!closing_)
        closePropLayer(this, ui::TouchEvent::Ended);
}

void PopupBaseLayer::closePropLayer(Node*, ui::TouchEvent type) {
    if (type != ui::TouchEvent::Ended || closing_)
        return;
    closing_ = true;
    sceneCover_->removeFromParent();
    // What is on its way out must not start a trade.
    uiLayer_->setTouchEnabled(false);

    // This also drops a pending setCoverSelector, which would otherwise run after the cover is
    // gone.
    container_->stopAllActions();
    container_->runAction(sequence(exponentialOut(together(scaleTo(motionTime, 0), fadeOut(motionTime))),
                                   call([this] { removeUI(); })));
    Event::post(Event::closePopup);
}

void PopupBaseLayer::removeUI() {
    uiLayer_->removeFromParent();
    removeFromParent();
}

} // namespace tilewander
