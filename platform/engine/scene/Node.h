#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <array>
#include <bit>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;

/// Where and how strongly a node is drawn.
struct DrawState {
    Affine transform;           ///< From the node's space to design units.
    float opacity = 1;          ///< 0 to 1.
    float inheritedOpacity = 1; ///< The share of it that comes from cascading ancestors.
};

/// An element of the scene graph. Its actions, timers and update wait while it is off the running
/// scene and end with its clean-up, and it lives until a callback of any of them has returned.
class Node : public Object {
public:
    static constexpr int noTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    // Placement
    Point getPosition() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_.x; }
    void setRotation(float degrees) { rotation_ = {degrees, degrees}; }
    /// About the horizontal axis: 180 or -180 turns the node upside down.
    float getRotationX() const { return rotation_.x; }
    void setRotationX(float degrees) { rotation_.x = degrees; }
    /// About the vertical axis: 180 or -180 mirrors the node.
    float getRotationY() const { return rotation_.y; }
    void setRotationY(float degrees) { rotation_.y = degrees; }
    /// The point of the content, as a fraction of its size, that lies at the node's position.
    Point getAnchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(Point anchor) { anchor_ = anchor; }
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    /// The content in the node's own space.
    Rect getContentRect() const { return {contentOrigin_, contentSize_}; }
    /// The upright box around the content in the parent's space.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;
    Point getWorldPosition() const;

    // Appearance
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all of its ancestors are visible.
    bool isShown() const;
    int getOpacity() const { return opacity_; }
    /// Clamped to 0 to 255.
    void setOpacity(int opacity);
    /// Whether the children fade with this node; off by default.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    /// The tint; its alpha is not used.
    Color getColor() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    // Identity
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getUserData() const { return userData_; }
    void setUserData(int value) { userData_ = value; }

    // Tree
    Node* getParent() const { return parent_; }
    /// In drawing order: by z, then by arrival. Copy it before adding or removing children in a loop.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// The first node of that name below this one, or null.
    Node* findDescendant(std::string_view name) const;
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Without clean-up the child keeps its actions and timers for its next parent. Either way it stays
    /// valid until the end of the frame.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag);
    void removeAllChildren();
    void removeFromParent(bool cleanup = true);
    int getZOrder() const { return z_; }
    void setZOrder(int z);

    // Life on the running scene. Overrides call the base.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    /// Ends the actions, timers and updates of the node and of everything below it.
    virtual void cleanup();

    // Actions
    void runAction(ActionPtr action, int tag = noTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    int numberOfRunningActions() const;

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Timers are named by the member function they call, which takes nothing or the time that has passed.
    // Scheduling a pending timer again neither doubles nor postpones it.
    template <class T, class... Dt>
    void schedule(void (T::*method)(Dt...), float interval) {
        startTimer(keyOf(method), interval, true, bind(method));
    }
    template <class T, class... Dt>
    void scheduleOnce(void (T::*method)(Dt...), float delay) {
        startTimer(keyOf(method), delay, false, bind(method));
    }
    template <class T, class... Dt>
    void unschedule(void (T::*method)(Dt...)) {
        stopTimer(keyOf(method));
    }
    template <class T, class... Dt>
    bool isScheduled(void (T::*method)(Dt...)) const {
        return findTimer(keyOf(method)) != nullptr;
    }
    /// A nameless one-shot timer; `stopAllActions` does not touch it.
    void runAfter(float delay, std::function<void()> callback);
    void unscheduleAll();

    // Drawing
    /// Draws the children below z 0, the node, then the other children.
    virtual void visit(Renderer& renderer, const DrawState& parent);
    virtual void draw(Renderer&, const DrawState&) {}

protected:
    /// Moves the content's lower left corner away from the origin of the node's own space.
    void setContentOrigin(Point origin) { contentOrigin_ = origin; }
    /// Makes the position that of the node's origin; the anchor is then only the pivot.
    void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    DrawState stateUnder(const DrawState& parent) const;
    /// What `visit` does for a visible node, for overrides that wrap it.
    void drawWithChildren(Renderer& renderer, const DrawState& own);

private:
    class OwnJob;
    class ActionJob;
    class TimerJob;
    class UpdateJob;
    using TimerKey = std::array<std::uintptr_t, 2>;

    template <class Method>
    static TimerKey keyOf(Method method) {
        return std::bit_cast<TimerKey>(method);
    }
    template <class T, class... Dt>
    std::function<void(float)> bind(void (T::*method)(Dt...)) {
        return
            [self = static_cast<T*>(this), method]([[maybe_unused]] float dt) { (self->*method)(Dt{dt}...); };
    }
    void startTimer(TimerKey key, float interval, bool repeats, std::function<void(float)> callback);
    void stopTimer(TimerKey key);
    TimerJob* findTimer(TimerKey key) const;
    void insertByZ(Ref<Node> child);
    void forEachChild(void (*operation)(Node&));

    Point position_;
    Point scale_{1, 1};
    Point rotation_;
    Point anchor_;
    Point contentOrigin_;
    Size contentSize_;
    Color color_;
    int opacity_ = opaque;
    int z_ = 0;
    int tag_ = noTag;
    int userData_ = 0;
    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    std::string name_;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;

    std::vector<std::shared_ptr<ActionJob>> actions_;
    std::vector<std::shared_ptr<TimerJob>> timers_;
    std::shared_ptr<UpdateJob> update_;
};

} // namespace engine
