/*
 * Keeps the tree of nodes: transforms, order of children, life on stage and drawing. children_
 * stays sorted by z, which insertByZ maintains and drawWithChildren relies on. Entering, leaving
 * and cleanup spread down through forEachChild, whose callbacks may alter the tree. visit
 * multiplies transform and opacity on the way down, so a node's place in the world depends on its
 * whole chain of parents.
 */
#include "engine/scene/Node.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Affine Node::nodeToParentTransform() const {
    Affine transform{scale_.x, 0, 0, scale_.y, 0, 0};
    if (rotation_ != Point{}) {
        // The x axis turns by the y rotation and the other way about, so half a turn of one is a mirror.
        const float xAxis = radians(-rotation_.y);
        const float yAxis = radians(-rotation_.x);
        transform = {std::cos(xAxis) * scale_.x,
                     std::sin(xAxis) * scale_.x,
                     -std::sin(yAxis) * scale_.y,
                     std::cos(yAxis) * scale_.y,
                     0,
                     0};
    }
    const Point pivot =
        contentOrigin_ + Point{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Moves the pivot onto the position, which needs tx and ty to be 0 still. With a pivot of (50,
    // 25), scale 2 and position (200, 100), the scaled pivot is (100, 50) and so is the shift.
    // With the anchor ignored the target is (250, 125) and the shift (150, 75).
    const Point shift = (ignoreAnchor_ ? position_ + pivot : position_) - transform.apply(pivot);
    transform.tx = shift.x;
    transform.ty = shift.y;
    return transform;
}

Affine Node::nodeToWorldTransform() const {
    return parent_ ? parent_->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().apply(getContentRect());
}

Rect Node::getWorldBoundingBox() const {
    return nodeToWorldTransform().apply(getContentRect());
}

Point Node::convertToWorldSpace(Point local) const {
    return nodeToWorldTransform().apply(local);
}

Point Node::convertToNodeSpace(Point world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

Point Node::getWorldPosition() const {
    return parent_ ? parent_->convertToWorldSpace(position_) : position_;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, opaque);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

// Depth first: a child's whole branch is searched before its next sibling, so the first match in
// that order wins.
Node* Node::findDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name)
            return child;
        if (Node* found = child->findDescendant(name))
            return found;
    }
    return nullptr;
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->z_ : 0);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag_ : noTag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!log::expect(child && !child->parent_, "a new child must exist and have no parent"))
        return;
    // Keeps the child alive through its callbacks, which may take it out of the tree again.
    const Ref<Node> held = child;
    child->z_ = z;
    child->tag_ = tag;
    child->parent_ = this;
    insertByZ(held);
    if (running_)
        child->onEnter();
    // onEnter may have removed the child, in which case it is no longer running.
    if (transitionFinished_ && child->running_)
        child->onEnterTransitionDidFinish();
}

void Node::insertByZ(Ref<Node> child) {
    // Lands behind all children of equal z, so those draw in the order they were added.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::getZOrder);
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this)
        return;
    // The reference taken here outlasts the erase below, and the pool gives it up when drained.
    child->retain();
    autorelease::add(child);
    if (child->running_)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // Cleared only now, so that onExit and cleanup can still reach the parent.
    child->parent_ = nullptr;
    std::erase_if(children_, [child](const auto& other) { return other.get() == child; });
}

void Node::removeChildByTag(int tag) {
    removeChild(getChildByTag(tag));
}

void Node::removeAllChildren() {
    forEachChild([](Node& child) { child.removeFromParent(); });
}

void Node::removeFromParent(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::setZOrder(int z) {
    if (std::exchange(z_, z) == z || !parent_)
        return;
    // Erasing drops the parent's reference, so one is held until the node is back in. It returns
    // behind its new equals in z.
    Ref<Node> self = this;
    std::erase_if(parent_->children_, [this](const auto& other) { return other.get() == this; });
    parent_->insertByZ(std::move(self));
}

void Node::forEachChild(void (*operation)(Node&)) {
    // Over a copy: the operation may add or remove children.
    for (const auto& child : std::vector(children_)) {
        // Skips a child that an earlier operation has removed; the copy only keeps it alive.
        if (child->parent_ == this)
            operation(*child);
    }
}

void Node::onEnter() {
    // Set before the walk, so that addChild itself enters a child added meanwhile, which the
    // walk's copy lacks.
    running_ = true;
    forEachChild([](Node& child) {
        if (!child.running_)
            child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild([](Node& child) {
        if (!child.transitionFinished_)
            child.onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    running_ = false;
    transitionFinished_ = false;
    forEachChild([](Node& child) {
        if (child.running_)
            child.onExit();
    });
}

// Separate from onExit: a node removed without cleanup keeps its actions and schedules for when it
// is added again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanup(); });
}

DrawState Node::stateUnder(const DrawState& parent) const {
    // Under a parent at 0.5, a node at a fifth of opaque draws at 0.1, and 0.5 is kept as the
    // inherited value.
    return {parent.transform * nodeToParentTransform(),
            parent.opacity * static_cast<float>(opacity_) / opaque, parent.opacity};
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (visible_)
        drawWithChildren(renderer, stateUnder(parent));
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& own) {
    // Without cascading, the children in that example get 0.5 and not 0.1.
    const DrawState forChildren{own.transform, cascadeOpacity_ ? own.opacity : own.inheritedOpacity};
    std::size_t i = 0;
    // The sorted order puts negative z first. Those children are drawn behind the node itself, and
    // the second loop carries on from the same index.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i)
        children_[i]->visit(renderer, forChildren);
    draw(renderer, own);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, forChildren);
}

} // namespace engine
