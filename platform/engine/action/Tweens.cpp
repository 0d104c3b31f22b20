// The actions that change one property of a node, and the instant ones.
#include "engine/action/Actions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {
namespace {

using Apply = std::function<void(Node&, float progress)>;
/// Looks at the node when the action starts and returns what to do on each frame.
using Plan = std::function<Apply(Node&)>;

class Tween final : public Action {
public:
    // A negative duration counts as zero.
    Tween(float duration, Plan plan) : Action(std::max(duration, 0.f)), plan_(std::move(plan)) {}

    // The plan runs anew on each start, so a repetition takes fresh starting values and drops what
    // the last round had kept.
    void start(Node& node) override { apply_ = plan_(node); }
    void advance(const Run& run, double time) override {
        // With no duration the change is complete at once. Progress is not clamped, so an easing
        // can push it below 0 or above 1.
        apply_(run.node, duration() > 0 ? static_cast<float>(time / duration()) : 1.f);
    }

private:
    Plan plan_;
    Apply apply_;
};

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> callback) : Action(0), callback_(std::move(callback)) {}

    // Lets the callback run once more in the next repetition.
    void start(Node&) override { done_ = false; }
    void advance(const Run& run, double) override {
        // Marked before the call, so neither a later frame nor a callback that leads back here
        // runs it twice.
        if (!std::exchange(done_, true))
            callback_(run.node);
    }

private:
    std::function<void(Node&)> callback_;
    bool done_ = false;
};

ActionPtr planned(float duration, Plan plan) {
    return std::make_unique<Tween>(duration, std::move(plan));
}

// Also extrapolates, which is what lets an overshooting easing carry a node past its target.
Point mix(Point from, Point to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Rounds to the nearest whole number: halfway from 0 to 255 is 128.
int mix(int from, int to, float t) {
    return static_cast<int>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

/// Follows a path of offsets on top of the node's other movement.
Apply follow(std::function<Point(float)> path) {
    // Moves the node only by the change since the last frame: when the path goes from 10 to 15,
    // the node moves by 5 from wherever it now is. The path should begin at zero, because `last`
    // does.
    return [path = std::move(path), last = Point{}](Node& node, float t) mutable {
        const Point offset = path(t);
        node.setPosition(node.getPosition() + offset - std::exchange(last, offset));
    };
}

Apply jumping(Point offset, float height, int jumps) {
    return follow([=](float t) {
        // How far the present jump has come. With two jumps, t = 0.25 is the middle of the first,
        // where 4 * 0.5 * 0.5 gives the full height; at t = 1 the remainder is 0, so the node
        // lands on the offset.
        const float arc = std::fmod(t * static_cast<float>(jumps), 1.f);
        return offset * t + Point{0, height * 4 * arc * (1 - arc)};
    });
}

// A cubic Bézier curve that starts at zero, so the term of the first point drops out. All three
// points are offsets from the start.
Apply curving(Point control1, Point control2, Point end) {
    return follow([=](float t) {
        const float u = 1 - t;
        return control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

Point scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

Apply scaling(Point from, Point to) {
    return [=](Node& node, float t) {
        const Point scale = mix(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

// The rotation is read now and the turn is added to it, so the two axes keep any difference they
// had.
Apply turning(const Node& node, Point by) {
    return [from = Point{node.getRotationX(), node.getRotationY()}, by](Node& target, float t) {
        target.setRotationX(from.x + by.x * t);
        target.setRotationY(from.y + by.y * t);
    };
}

Apply fading(int from, int to) {
    // An overshooting easing can ask for an opacity outside the two given ones.
    return [=](Node& node, float t) { node.setOpacity(mix(from, to, t)); };
}

} // namespace

ActionPtr tween(float duration, Apply apply) {
    // Each start gets its own copy of the function, and the node's starting state is not looked
    // at.
    return planned(duration, [apply = std::move(apply)](Node&) { return apply; });
}

// Changes nothing, but takes up its time in a sequence.
ActionPtr delay(float duration) {
    return tween(duration, [](Node&, float) {});
}

// Sets the position outright on every frame, so it overrides other movement, unlike the actions
// built on follow.
ActionPtr moveTo(float duration, Point position) {
    return planned(duration, [=](Node& node) -> Apply {
        return [position, from = node.getPosition()](Node& target, float t) {
            target.setPosition(mix(from, position, t));
        };
    });
}

ActionPtr moveBy(float duration, Point offset) {
    return planned(duration, [=](Node&) { return follow([=](float t) { return offset * t; }); });
}

// The way to the target is measured once, at the start, and then added like any offset. If
// something else moves the node meanwhile, it lands that much off the target.
ActionPtr jumpTo(float duration, Point position, float height, int jumps) {
    return planned(duration,
                   [=](Node& node) { return jumping(position - node.getPosition(), height, jumps); });
}

ActionPtr jumpBy(float duration, Point offset, float height, int jumps) {
    return planned(duration, [=](Node&) { return jumping(offset, height, jumps); });
}

ActionPtr bezierTo(float duration, Point control1, Point control2, Point end) {
    return planned(duration, [=](Node& node) {
        const Point from = node.getPosition();
        // The control points are given in the same space as the position, so they too are made
        // relative to the start.
        return curving(control1 - from, control2 - from, end - from);
    });
}

ActionPtr bezierBy(float duration, Point control1, Point control2, Point end) {
    return planned(duration, [=](Node&) { return curving(control1, control2, end); });
}

ActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

ActionPtr scaleTo(float duration, float scaleX, float scaleY) {
    return planned(duration, [=](Node& node) { return scaling(scaleOf(node), {scaleX, scaleY}); });
}

ActionPtr scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

// Multiplies the scale found at the start: a node at 2 with factor 1.5 ends at 3.
ActionPtr scaleBy(float duration, float factorX, float factorY) {
    return planned(duration, [=](Node& node) {
        const Point from = scaleOf(node);
        return scaling(from, {from.x * factorX, from.y * factorY});
    });
}

ActionPtr rotateTo(float duration, float angle) {
    return planned(duration, [=](Node& node) {
        // The remainder lies between -180 and 180, which gives the shorter way: from 350 to 10 it
        // is 20, and the node ends at 370 rather than turning back by 340. Each axis finds its own
        // way.
        return turning(node, {std::remainder(angle - node.getRotationX(), 360.f),
                              std::remainder(angle - node.getRotationY(), 360.f)});
    });
}

// The angle is not reduced, so 720 makes two full turns.
ActionPtr rotateBy(float duration, float angle) {
    return planned(duration, [=](Node& node) { return turning(node, {angle, angle}); });
}

ActionPtr fadeTo(float duration, int opacity) {
    // Reads the opacity at the start of the action, not when the action is built.
    return planned(duration, [=](Node& node) { return fading(node.getOpacity(), opacity); });
}

ActionPtr fadeIn(float duration) {
    return tween(duration, fading(0, opaque));
}

ActionPtr fadeOut(float duration) {
    return tween(duration, fading(opaque, 0));
}

// The other instant actions are built on this one, so they too act once for each start.
ActionPtr callWithNode(std::function<void(Node&)> callback) {
    return std::make_unique<Instant>(std::move(callback));
}

ActionPtr call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

ActionPtr place(Point position) {
    return callWithNode([=](Node& node) { node.setPosition(position); });
}

ActionPtr removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

} // namespace engine
