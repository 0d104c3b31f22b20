#include "engine/base/Scheduler.h"

#include "engine/base/Immortal.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Sixty frames of 1/60 s must reach a deadline of one second despite rounding.
constexpr float tolerance = 1e-4f;

class Timer final : public Job {
public:
    Timer(float interval, bool repeats, std::function<void(float)> callback)
        : countdown_(interval), repeats_(repeats), callback_(std::move(callback)) {}

    void step(float dt) override {
        if (!countdown_.advance(dt))
            return;
        if (!repeats_)
            end();
        callback_(countdown_.lastPeriod());
    }

private:
    Countdown countdown_;
    bool repeats_;
    std::function<void(float)> callback_;
};

} // namespace

bool Countdown::advance(float dt) {
    elapsed_ += dt;
    sinceDeadline_ += dt;
    if (elapsed_ + tolerance < interval_)
        return false;
    // A long frame is worth one call, not a burst of them.
    elapsed_ = std::min(elapsed_ - interval_, interval_ / 2);
    lastPeriod_ = std::exchange(sinceDeadline_, 0);
    return true;
}

Scheduler& Scheduler::instance() {
    return immortal<Scheduler>();
}

void Scheduler::add(Phase phase, std::shared_ptr<Job> job) {
    phases_[static_cast<std::size_t>(phase)].push_back(std::move(job));
}

std::shared_ptr<Job> Scheduler::every(float interval, std::function<void(float)> callback) {
    auto timer = std::make_shared<Timer>(interval, true, std::move(callback));
    add(Phase::Timers, timer);
    return timer;
}

std::shared_ptr<Job> Scheduler::after(float delay, std::function<void()> callback) {
    auto timer = std::make_shared<Timer>(delay, false, [once = std::move(callback)](float) { once(); });
    add(Phase::Timers, timer);
    return timer;
}

void Scheduler::step(float dt) {
    std::array<std::size_t, std::tuple_size_v<decltype(phases_)>> counts{};
    std::ranges::transform(phases_, counts.begin(), [](const auto& jobs) { return jobs.size(); });

    for (std::size_t phase = 0; phase < phases_.size(); ++phase) {
        // By index: a job may add others.
        for (std::size_t i = 0; i < counts[phase]; ++i) {
            if (Job& job = *phases_[phase][i]; !job.hasEnded())
                job.step(dt);
        }
    }

    // Destroying a job's captures may add jobs, so that waits until the lists are in order.
    std::vector<std::shared_ptr<Job>> ended;
    for (auto& jobs : phases_) {
        for (auto& job : jobs) {
            if (job->hasEnded())
                ended.push_back(std::move(job));
        }
        std::erase(jobs, nullptr);
    }
}

} // namespace engine
