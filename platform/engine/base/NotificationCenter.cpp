/*
 * Keeps a list of observers for each name and calls their handlers directly from post. Targets are
 * held weakly, so registering does not keep an object alive.
 */
#include "engine/base/NotificationCenter.h"

#include "engine/base/Immortal.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    return immortal<NotificationCenter>();
}

void NotificationCenter::addObserver(const Object* target, std::string_view name, Handler handler) {
    Observers& observers = observers_[std::string(name)];
    // Targets that are gone read as null, so this clears them out before the list grows.
    forget(observers, nullptr);
    if (std::ranges::none_of(observers, [&](const auto& known) { return known->target == target; }))
        observers.push_back(std::make_shared<Observer>(Observer{target, std::move(handler)}));
}

void NotificationCenter::removeAllObservers(const Object* target) {
    for (auto& [name, observers] : observers_)
        forget(observers, target);
}

void NotificationCenter::post(std::string_view name, int payload) {
    const auto found = observers_.find(name);
    if (found == observers_.end())
        return;
    // Iterates over a copy, since a handler may add or remove observers. One added now first hears
    // the next post.
    for (const auto& observer : Observers(found->second)) {
        // Keeps the target alive until its handler returns, even if the handler drops the last
        // other reference.
        if (const Ref<const Object> held = observer->target.get())
            observer->handler(payload);
    }
}

void NotificationCenter::forget(Observers& observers, const Object* target) {
    // Clearing the target also withdraws the observer from a post that is under way.
    for (const auto& observer : observers) {
        if (observer->target == target)
            observer->target = nullptr;
    }
    std::erase_if(observers, [](const auto& observer) { return !observer->target; });
}

} // namespace engine
