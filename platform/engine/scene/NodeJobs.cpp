// A node's actions, timers and update, as jobs of the scheduler.
#include "engine/scene/Node.h"

#include "engine/base/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

/// Sixty frames of 1/60 s must finish an action of one second despite rounding.
constexpr double tolerance = 1e-4;

// Erases by the jobs' own flags, so one pass removes however many have ended, and a second pass
// finds nothing.
template <class Jobs>
void dropEnded(Jobs& jobs) {
    std::erase_if(jobs, [](const auto& job) { return job->hasEnded(); });
}

// Each job is ended before the list lets go of it: the Scheduler was handed the same pointers, and
// clearing the list alone would tell it nothing.
template <class Jobs>
void endAll(Jobs& jobs) {
    for (const auto& job : jobs)
        job->end();
    jobs.clear();
}

} // namespace

/// Waits while its node is off the running scene, and holds the node while it works.
class Node::OwnJob : public Job {
public:
    explicit OwnJob(Node& node) : node_(node) {}

    void step(float dt) final {
        // Time off the running scene is not counted, so an action or timer resumes where it
        // stopped.
        if (!node_.running_)
            return;
        const Ref<Node> held = &node_;
        work(node_, dt);
    }

private:
    virtual void work(Node& node, float dt) = 0;

    Node& node_;
};

class Node::ActionJob final : public OwnJob {
public:
    ActionJob(Node& node, ActionPtr action, int tag) : OwnJob(node), action_(std::move(action)), tag_(tag) {
        // Starting happens here, inside runAction, even when the node is not running; only the
        // advancing waits.
        action_->start(node);
    }

    int tag() const { return tag_; }

private:
    void work(Node& node, float dt) override {
        elapsed_ += dt;
        // With a duration of 1, an elapsed 0.99995 already counts as the last step, and the action
        // is given exactly 1 so that it lands on its end state. A duration of 0 ends on the first
        // step.
        const bool last = elapsed_ + tolerance >= action_->duration();
        action_->advance({node, *this}, last ? action_->duration() : elapsed_);
        if (last) {
            end();
            dropEnded(node.actions_);
        }
    }

    ActionPtr action_;
    int tag_;
    double elapsed_ = 0;
};

class Node::TimerJob final : public OwnJob {
public:
    TimerJob(Node& node, TimerKey key, float interval, bool repeats, std::function<void(float)> callback)
        : OwnJob(node), key_(key), countdown_(interval), repeats_(repeats), callback_(std::move(callback)) {}

    TimerKey key() const { return key_; }
    // Reached when a pending timer is scheduled again. A one-shot keeps its first delay: asked for
    // 2 seconds and then for 5, it still fires after 2.
    void renew(float interval) {
        if (repeats_)
            countdown_.setInterval(interval);
    }

private:
    void work(Node& node, float dt) override {
        if (!countdown_.advance(dt))
            return;
        // Ended first, so that the callback can schedule itself again.
        if (!repeats_) {
            end();
            dropEnded(node.timers_);
        }
        // The node's list has already dropped a one-shot by now, so the pointer given to the
        // Scheduler has to keep this job and its callback alive during the call.
        callback_(countdown_.lastPeriod());
    }

    TimerKey key_;
    Countdown countdown_;
    bool repeats_;
    std::function<void(float)> callback_;
};

class Node::UpdateJob final : public OwnJob {
public:
    using OwnJob::OwnJob;

private:
    void work(Node& node, float dt) override { node.update(dt); }
};

Node::Node() = default;

// Jobs refer to the node by plain reference and must end before it goes. Children may outlive it
// through other references, so their parent pointers are cleared.
Node::~Node() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Node::runAction(ActionPtr action, int tag) {
    auto job = std::make_shared<ActionJob>(*this, std::move(action), tag);
    actions_.push_back(job);
    Scheduler::instance().add(Scheduler::Phase::Actions, std::move(job));
}

// Ends every action with the tag, not just the first. Erasing waits until the loop is over because
// it would invalidate the iteration.
void Node::stopActionByTag(int tag) {
    for (const auto& job : actions_) {
        if (job->tag() == tag)
            job->end();
    }
    dropEnded(actions_);
}

void Node::stopAllActions() {
    endAll(actions_);
}

int Node::numberOfRunningActions() const {
    return static_cast<int>(actions_.size());
}

void Node::scheduleUpdate() {
    if (update_)
        return;
    update_ = std::make_shared<UpdateJob>(*this);
    Scheduler::instance().add(Scheduler::Phase::Updates, update_);
}

// The member is emptied before the job ends, so scheduleUpdate can then create a new one.
void Node::unscheduleUpdate() {
    if (const auto job = std::exchange(update_, nullptr))
        job->end();
}

void Node::runAfter(float delay, std::function<void()> callback) {
    startTimer({}, delay, false, [once = std::move(callback)](float) { once(); });
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    endAll(timers_);
}

void Node::startTimer(TimerKey key, float interval, bool repeats, std::function<void(float)> callback) {
    // Nameless timers skip the lookup, so two runAfter calls give two callbacks. A named one that
    // is pending keeps its callback and whether it repeats; only renew touches it.
    if (TimerJob* pending = key == TimerKey{} ? nullptr : findTimer(key)) {
        pending->renew(interval);
        return;
    }
    timers_.push_back(std::make_shared<TimerJob>(*this, key, interval, repeats, std::move(callback)));
    Scheduler::instance().add(Scheduler::Phase::Timers, timers_.back());
}

void Node::stopTimer(TimerKey key) {
    if (TimerJob* timer = findTimer(key)) {
        timer->end();
        dropEnded(timers_);
    }
}

// The pointer is borrowed from timers_ and is good only until that list drops the job.
Node::TimerJob* Node::findTimer(TimerKey key) const {
    const auto found = std::ranges::find(timers_, key, &TimerJob::key);
    return found == timers_.end() ? nullptr : found->get();
}

} // namespace engine
