/*
 * Keeps the layer's entries in the touch dispatcher in step with its settings and with being on
 * stage. The setters, onEnter and onExit all go through listenForTouches and listenForBackKey,
 * which add or remove the layer as the flags demand.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    // Read once: a design resolution set later does not resize this layer.
    Node::setContentSize(Director::instance().getWinSize());
    Node::setAnchorPoint(centred);
    setIgnoreAnchorForPosition(true);
}

void Layer::setTouchEnabled(bool enabled) {
    // Off stage this registers nothing; onEnter does it later from the stored flag.
    if (std::exchange(touchEnabled_, enabled) != enabled)
        listenForTouches(isRunning());
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) != priority && touchEnabled_)
        listenForTouches(isRunning());
}

void Layer::setSwallowsTouches(bool swallows) {
    if (std::exchange(swallowsTouches_, swallows) != swallows && touchEnabled_)
        listenForTouches(isRunning());
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    listenForBackKey(isRunning());
}

void Layer::onEnter() {
    // Before the children, so that at equal priority they are asked first.
    if (touchEnabled_)
        listenForTouches(true);
    if (backKeyEnabled_)
        listenForBackKey(true);
    Node::onEnter();
}

void Layer::onExit() {
    listenForTouches(false);
    listenForBackKey(false);
    Node::onExit();
}

void Layer::listenForTouches(bool onStage) {
    auto& dispatcher = TouchDispatcher::instance();
    if (onStage && touchEnabled_)
        dispatcher.addHandler(*this, *this, touchPriority_, swallowsTouches_);
    else
        dispatcher.removeHandler(*this);
}

void Layer::listenForBackKey(bool onStage) {
    auto& dispatcher = TouchDispatcher::instance();
    // Removed first, so that a repeated call does not leave two listeners.
    dispatcher.removeBackKeyListener(*this);
    if (onStage && backKeyEnabled_)
        dispatcher.addBackKeyListener(*this, [this] { keyBackClicked(); });
}

} // namespace engine
