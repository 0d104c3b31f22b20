#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size, placed by its lower left corner and scaled about its middle, that can
/// take touches and the back key while it is on the running scene.
class Layer : public Node, public TouchHandler {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    /// Whether a claimed touch is kept from later handlers; on by default.
    void setSwallowsTouches(bool swallows);
    bool touchBegan(const Touch&) override { return false; }

    void setBackKeyEnabled(bool enabled);
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

private:
    void listenForTouches(bool onStage);
    void listenForBackKey(bool onStage);

    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool backKeyEnabled_ = false;
};

} // namespace engine
