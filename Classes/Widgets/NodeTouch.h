#pragma once

#include "Core/Prelude.h"
#include "Widgets/Layering.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace tilewander {

/// Gives a node a hit area, a pressed state, clicks and sideways drags.
class NodeTouch : public TouchHandler {
public:
    /// `node` is the node that this is part of.
    explicit NodeTouch(Node& node) : node_(node) {}

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    /// For the node's entering and leaving the scene.
    void startDelegateTouch();
    void stopDelegateTouch();

    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    /// Whether the press ends as soon as the node moves, as it does in a container that scrolls.
    void setEndTouchWhenScroll(bool ends) { endTouchWhenScroll_ = ends; }
    bool getTouchEnable() const { return touchEnable_; }
    void setTouchEnable(bool enable) { touchEnable_ = enable; }
    Rect getHitRect() const { return hitRect_; }
    Node* getHitNode() const { return hitNode_; }
    Size getSize() const { return size_; }
    void setSize(Size size) { size_ = size; }

    /// Makes all of `node`'s content the hit area and the touch size.
    void configTouchTest(Node* node);
    /// `rect` is in `node`'s space.
    void configTouchTest(Node* node, Rect rect);

protected:
    bool isPressed() const { return pressed_; }
    virtual bool checkThisTouchable() const { return true; }
    /// May be called again for a state that is already shown.
    virtual void renderTouchState() {}
    virtual void activateTouch() {}
    virtual void dragLeft() {}
    virtual void dragRight() {}

private:
    bool checkParentTouchable() const;
    bool checkTouched(const Touch& touch) const;
    void applyTouchState(bool pressed);

    Node& node_;
    Weak<Node> hitNode_;
    Rect hitRect_;
    Size size_;
    int touchPriority_ = touchPriority::page;
    bool registered_ = false;
    bool pressed_ = false;
    bool endTouchWhenScroll_ = false;
    bool touchEnable_ = true;
    Point startWorldPos_;
    Point startTouchPos_;
};

} // namespace tilewander
