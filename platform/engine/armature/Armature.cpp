/*
 * Plays named movements on a skeleton and shows the result among the node's children. Each update
 * runs in a fixed order: the blend advances, then the playhead, then the cues it passed go to the
 * handlers, and last the animated displays catch up. The handlers may call back into play, stop or
 * the goto methods, which raise a shared flag that tells the delivery loop to drop what has become
 * void. Drawing works out the pose again from the playhead.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/Skeleton.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

// An empty name gets bare data of its own and leaves the cache alone; "hero" loads
// "hero.ExportJson".
std::shared_ptr<const ArmatureData> dataOf(std::string_view name) {
    if (name.empty())
        return std::make_shared<ArmatureData>();
    return ArmatureCache::instance().addFile(std::string(name) + ".ExportJson");
}

} // namespace

Armature::Armature(std::string_view name)
    : armatureName_(name), skeleton_(std::make_unique<Skeleton>(*this, dataOf(name))) {
    const Rect& box = skeleton_->data().box;
    // A box without area leaves the node's geometry alone, which also keeps the divisions below
    // from dividing by zero.
    if (box.size.width > 0 && box.size.height > 0) {
        setContentOrigin(box.origin);
        Node::setContentSize(box.size);
        // The anchor is the origin's place as a fraction of the box: a left edge of -50 and a
        // width of 200 give 0.25.
        Node::setAnchorPoint({-box.left() / box.size.width, -box.bottom() / box.size.height});
    }
}

Armature::~Armature() = default;

void Armature::play(std::string_view movement, Loop loop) {
    const ArmatureData& data = skeleton_->data();
    const MovementData* found = data.findMovement(movement);
    // Data without bones has either been reported on loading or belongs to an armature without a
    // name, so it is not reported again here.
    if (!found && !data.bones.empty())
        log::fault("The armature \"{}\" has no movement \"{}\"", armatureName_, movement);
    movementName_ = movement;
    // Must come before the playhead starts, since it samples the old movement at its old frame.
    skeleton_->beginBlend(playhead_, found ? found->blend : 0);
    playhead_.start(found, loop == Loop::AsDefined ? found && found->loops : loop == Loop::Forever);
    paused_ = false;
    interrupted_ = true;
}

void Armature::stop() {
    playhead_.stop();
    interrupted_ = true;
}

void Armature::gotoAndPlay(int frame) {
    playhead_.jumpTo(frame);
    paused_ = false;
    interrupted_ = true;
}

// The pause has to come second, because gotoAndPlay clears it.
void Armature::gotoAndPause(int frame) {
    gotoAndPlay(frame);
    pause();
}

Bone* Armature::getBone(std::string_view name) {
    return skeleton_->findBone(name);
}

void Armature::addBone(Bone* bone, std::string_view parentName) {
    if (!skeleton_->addBone(bone, parentName) && !skeleton_->data().bones.empty())
        log::fault("The armature \"{}\" has no bone \"{}\"", armatureName_, parentName);
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt) {
    if (!paused_) {
        // A negative speed counts as standing still, so the playhead does not run backwards. At
        // speed 2, a dt of 1/60 s gives a step of 1/30 s, or 2 frames.
        const float step = std::max(0.f, dt * speed_);
        // Advanced before the delivery, so that a blend begun by a handler does not lose this
        // step.
        skeleton_->advanceBlend(step);
        deliver(playhead_.advance(step * double{MovementData::framesPerSecond}));
    }
    // Runs while paused too, and after the delivery, so that it sees the movement a handler has
    // just started.
    skeleton_->updateAnimatedDisplays(playhead_);
}

void Armature::deliver(const std::vector<Playhead::Cue>& cues) {
    if (cues.empty())
        return;
    // Copied because a handler may start another movement, while the remaining cues still belong
    // to this one.
    const std::string movement = movementName_;
    double reached = cues.front().frame;
    interrupted_ = false;
    for (const Playhead::Cue& cue : cues) {
        const std::string* frameEvent = std::get_if<std::string>(&cue.event);
        // After an interruption, only frame events on the frame already reached still go out. With
        // "a" and "b" on frame 10 and "c" on 12, a stop in the handler of "a" lets "b" through and
        // ends at "c".
        if (!isRunning() || (interrupted_ && !(frameEvent && cue.frame == reached)))
            return;
        reached = cue.frame;
        // Each handler is called as a copy, since it may replace itself.
        if (frameEvent && frameHandler_)
            FrameHandler{frameHandler_}(*this, *frameEvent);
        else if (!frameEvent && movementHandler_)
            MovementHandler{movementHandler_}(*this, std::get<MovementEvent>(cue.event), movement);
    }
}

void Armature::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible())
        return;
    const DrawState own = stateUnder(parent);
    const auto& children = getChildren();
    // The binary search relies on the children being sorted by z order.
    const auto firstInFront = std::ranges::upper_bound(children, 0, {}, &Node::getZOrder);
    const auto visitChild = [&](const Ref<Node>& child) { child->visit(renderer, own); };
    std::for_each(children.begin(), firstInFront, visitChild);
    skeleton_->draw(renderer, own, playhead_);
    std::for_each(firstInFront, children.end(), visitChild);
}

} // namespace engine
