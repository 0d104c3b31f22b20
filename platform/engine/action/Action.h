#pragma once

#include <memory>

namespace engine {

class Job;
class Node;

/// A change to a node over time. Build them with the functions of Actions.h.
class Action {
public:
    /// One run of an action on a node.
    struct Run {
        Node& node;
        const Job& job; ///< Has ended once a callback has stopped the action.
    };

    explicit Action(float duration) : duration_(duration) {}
    virtual ~Action() = default;

    /// In seconds; infinite for an action that repeats for ever.
    float duration() const { return duration_; }

    /// Takes its starting values from the node. Called again for every repetition.
    virtual void start(Node&) {}
    /// Brings the node to where it is `time` seconds in. An easing may overshoot either end.
    virtual void advance(const Run& run, double time) = 0;

private:
    float duration_;
};

using ActionPtr = std::unique_ptr<Action>;

} // namespace engine
