/*
 * A touch is offered to the handlers in list order, and those that claim it are kept apart as the
 * claimants, which alone get its moves and its end. Both lists share the same entries, so new
 * settings or a removal reach a touch that is already under way. The loops that call out walk
 * copies of the lists, since a callback may add or remove handlers or finish the touch. A weak
 * owner in each entry tells whether the handler still exists.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/base/Immortal.h"

#include <algorithm>

namespace engine {

TouchDispatcher& TouchDispatcher::instance() {
    return immortal<TouchDispatcher>();
}

void TouchDispatcher::addHandler(const Object& owner, TouchHandler& handler, int priority, bool swallows) {
    // Dead entries go first, so that a new handler at the address of a dead one gets an entry of
    // its own and not the old claim.
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });

    // A known handler keeps its entry, and with it the touch that it has claimed.
    auto entry = std::make_shared<Entry>();
    if (const auto known = std::ranges::find(entries_, &handler, &Entry::handler); known != entries_.end()) {
        entry = *known;
        entries_.erase(known);
    }
    *entry = {&owner, &handler, priority, swallows};
    // The lower bound lies before equal priorities: with 0, 5 and 5 in the list, a new 5 goes in
    // at index 1, ahead of both older ones.
    entries_.insert(std::ranges::lower_bound(entries_, priority, {}, &Entry::priority), entry);
}

void TouchDispatcher::removeHandler(const TouchHandler& handler) {
    // Clearing the owner reaches the claimants and any copy being walked, so the handler gets no
    // further call even in the middle of a delivery.
    if (const auto known = std::ranges::find(entries_, &handler, &Entry::handler); known != entries_.end()) {
        (*known)->owner = nullptr;
        entries_.erase(known);
    }
}

void TouchDispatcher::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        cancelled();
}

void TouchDispatcher::began(Point location) {
    // A touch that never got its end is cancelled before its claimants are replaced.
    cancelled();
    if (!enabled_)
        return;
    const Touch touch{location, location, location};
    touch_ = touch;
    for (const auto& entry : Entries(entries_)) {
        // The strong reference keeps the owner, and the handler with it, alive until the call
        // returns.
        const Ref<const Object> held = entry->owner.get();
        if (!held || !entry->handler->touchBegan(touch))
            continue;
        claimants_.push_back(entry);
        if (entry->swallows)
            break;
    }
}

void TouchDispatcher::moved(Point location) {
    if (!touch_)
        return;
    track(location);
    deliver(Entries(claimants_), &TouchHandler::touchMoved, Touch(*touch_));
}

void TouchDispatcher::ended(Point location) {
    if (!touch_)
        return;
    track(location);
    finish(&TouchHandler::touchEnded);
}

void TouchDispatcher::cancelled() {
    if (touch_)
        finish(&TouchHandler::touchCancelled);
}

void TouchDispatcher::track(Point location) {
    touch_->previousLocation = std::exchange(touch_->location, location);
}

void TouchDispatcher::finish(Phase phase) {
    // The touch and its claimants are taken out before the calls, so a callback that cancels or
    // begins another touch cannot finish this one twice.
    const Touch touch = *std::exchange(touch_, std::nullopt);
    deliver(std::exchange(claimants_, {}), phase, touch);
}

void TouchDispatcher::deliver(const Entries& claimants, Phase phase, const Touch& touch) {
    for (const auto& entry : claimants) {
        if (const Ref<const Object> held = entry->owner.get())
            (entry->handler->*phase)(touch);
    }
}

void TouchDispatcher::addBackKeyListener(const Object& owner, std::function<void()> listener) {
    keyListeners_.push_back({&owner, std::move(listener)});
}

void TouchDispatcher::removeBackKeyListener(const Object& owner) {
    std::erase_if(keyListeners_, [&](const auto& known) { return !known.owner || known.owner == &owner; });
}

void TouchDispatcher::backKey() {
    for (const auto& [owner, listener] : std::vector(keyListeners_)) {
        if (const Ref<const Object> held = owner.get())
            listener();
    }
}

} // namespace engine
