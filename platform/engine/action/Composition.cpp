// The actions that are made of other actions.
#include "engine/action/Actions.h"

#include "engine/base/Scheduler.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float forever = std::numeric_limits<float>::infinity();

// One endless action makes the total infinite.
float totalOf(const std::vector<ActionPtr>& actions) {
    float total = 0;
    for (const auto& action : actions)
        total += action->duration();
    return total;
}

float longestOf(const std::vector<ActionPtr>& actions) {
    float longest = 0;
    for (const auto& action : actions)
        longest = std::max(longest, action->duration());
    return longest;
}

/// Plays `count` steps one after the other, going round the list as often as that takes.
class Series final : public Action {
public:
    // The count may exceed the number of steps, but must be 0 when there are none, because
    // current() divides by the list's size.
    Series(std::vector<ActionPtr> steps, std::size_t count, float duration)
        : Action(duration), steps_(std::move(steps)), count_(count) {}

    // Starts the first step only. Each later one starts when its turn comes, and so reads the node
    // as the step before left it.
    void start(Node& node) override {
        index_ = 0;
        stepStart_ = 0;
        if (count_ > 0)
            current().start(node);
    }

    void advance(const Run& run, double time) override {
        if (count_ == 0)
            return;
        // At the end every step must have run, whatever the rounding of their summed durations.
        const bool atEnd = time >= duration();
        // One frame may pass several steps. With steps of 0.5, 0 and 1 s, time 0.7 finishes the
        // first two and puts the third at 0.2. The last step is never left, so it takes whatever
        // time remains.
        while (index_ + 1 < count_ && (atEnd || time >= stepStart_ + current().duration())) {
            // Brings the step exactly to its end before the next one reads the node.
            current().advance(run, current().duration());
            // A callback in that step may have stopped the action, and then no further step may
            // start.
            if (run.job.hasEnded())
                return;
            stepStart_ += current().duration();
            ++index_;
            current().start(run.node);
        }
        // Time beyond the end, as from an overshooting easing, goes on to the last step: 1.6 of
        // 1.5 s puts a last step of 1 s at 1.1.
        current().advance(run, atEnd ? current().duration() + (time - duration()) : time - stepStart_);
    }

private:
    Action& current() const { return *steps_[index_ % steps_.size()]; }

    std::vector<ActionPtr> steps_;
    std::size_t count_;
    // Only grows until the next start. If an easing turns time back, the current step gets a time
    // before its own start, and earlier steps are not replayed.
    std::size_t index_ = 0;
    double stepStart_ = 0;
};

class Together final : public Action {
public:
    // The base is initialised first, so the parts are measured before they are moved away.
    explicit Together(std::vector<ActionPtr> parts) : Action(longestOf(parts)), parts_(std::move(parts)) {}

    void start(Node& node) override {
        finished_.assign(parts_.size(), false);
        for (const auto& part : parts_)
            part->start(node);
    }

    void advance(const Run& run, double time) override {
        // Any part may stop the whole action, after which the rest are left alone.
        for (std::size_t i = 0; i < parts_.size() && !run.job.hasEnded(); ++i) {
            Action& part = *parts_[i];
            if (finished_[i])
                continue;
            // A part shorter than the whole gets its exact end once and is then left alone: in a 2
            // s whole, a 1 s part at time 1.1 is brought to 1. The longest parts are never marked,
            // so they still receive overshoot.
            finished_[i] = part.duration() < duration() && time >= part.duration();
            part.advance(run, finished_[i] ? part.duration() : time);
        }
    }

private:
    std::vector<ActionPtr> parts_;
    std::vector<bool> finished_;
};

class Eased final : public Action {
public:
    Eased(ActionPtr inner, std::function<float(float)> curve)
        : Action(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

    void start(Node& node) override { inner_->start(node); }
    void advance(const Run& run, double time) override {
        // The curve is skipped at and beyond both ends, so the action lands exactly even if the
        // curve does not quite reach 0 or 1. Inside, a squaring curve turns 1 s of 2 s into 0.25
        // of the way, 0.5 s.
        const bool inside = time > 0 && time < duration();
        inner_->advance(run, inside ? curve_(static_cast<float>(time / duration())) * duration() : time);
    }

private:
    ActionPtr inner_;
    std::function<float(float)> curve_;
};

} // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    // Duration and count are read before the list is moved from.
    const float duration = totalOf(steps);
    const std::size_t count = steps.size();
    return std::make_unique<Series>(std::move(steps), count, duration);
}

ActionPtr together(std::vector<ActionPtr> parts) {
    return std::make_unique<Together>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    // A negative number of times counts as none, and the action is then never started.
    const auto count = static_cast<std::size_t>(std::max(times, 0));
    const float duration = action->duration() * static_cast<float>(count);
    return std::make_unique<Series>(actionList(std::move(action)), count, duration);
}

ActionPtr repeatForever(ActionPtr action) {
    // A round that took no time would never let the frame end.
    constexpr float shortestRound = 1.f / 60;
    if (action->duration() <= 0)
        action = sequence(std::move(action), delay(shortestRound));
    // With an infinite duration the series never counts as being at its end, and the one action is
    // started anew for each round.
    return std::make_unique<Series>(actionList(std::move(action)), std::numeric_limits<std::size_t>::max(),
                                    forever);
}

ActionPtr eased(ActionPtr action, std::function<float(float)> curve) {
    return std::make_unique<Eased>(std::move(action), std::move(curve));
}

} // namespace engine
