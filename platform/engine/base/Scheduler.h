#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Something that the scheduler steps once a frame until it ends.
class Job {
public:
    virtual ~Job() = default;
    virtual void step(float dt) = 0;

    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

private:
    bool ended_ = false;
};

/// Counts frame time towards a deadline, once or repeatedly.
class Countdown {
public:
    explicit Countdown(float interval) : interval_(interval) {}

    /// True when the interval has passed; the surplus counts towards the next one.
    bool advance(float dt);
    void setInterval(float interval) { interval_ = interval; }
    /// The time between the last two deadlines.
    float lastPeriod() const { return lastPeriod_; }

private:
    float interval_;
    float elapsed_ = 0;
    float sinceDeadline_ = 0;
    float lastPeriod_ = 0;
};

/// Runs the frame's work. Nodes reach it through their own actions, updates and timers.
class Scheduler {
public:
    /// The order of a frame. Within a phase, jobs run in the order they were added.
    enum class Phase { Actions, Updates, Timers };

    static Scheduler& instance();

    /// A job that is added during a frame is first stepped in the next one.
    void add(Phase phase, std::shared_ptr<Job> job);

    /// Timers for what is not a node. They run until the returned job is ended.
    std::shared_ptr<Job> every(float interval, std::function<void(float dt)> callback);
    std::shared_ptr<Job> after(float delay, std::function<void()> callback);

    void step(float dt);

private:
    std::array<std::vector<std::shared_ptr<Job>>, 3> phases_;
};

} // namespace engine
