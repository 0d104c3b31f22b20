#pragma once

#include "engine/base/Object.h"
#include "engine/input/Touch.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Offers each touch to the handlers by priority: lowest number first, the newest first among equals.
/// There is one touch at a time.
class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    /// `owner` is the object that the handler is part of: it is held during each call, and its end is
    /// the handler's. Adding a handler again gives it the new settings.
    void addHandler(const Object& owner, TouchHandler& handler, int priority, bool swallows);
    void removeHandler(const TouchHandler& handler);

    /// Switching off cancels the touch that is down.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void began(Point location);
    void moved(Point location);
    void ended(Point location);
    void cancelled();

    /// The back key goes to every listener.
    void addBackKeyListener(const Object& owner, std::function<void()> listener);
    void removeBackKeyListener(const Object& owner);
    void backKey();

private:
    struct Entry {
        Weak<const Object> owner;
        TouchHandler* handler;
        int priority;
        bool swallows;
    };
    struct KeyListener {
        Weak<const Object> owner;
        std::function<void()> listener;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    using Phase = void (TouchHandler::*)(const Touch&);

    void track(Point location);
    void finish(Phase phase);
    static void deliver(const Entries& claimants, Phase phase, const Touch& touch);

    Entries entries_;
    Entries claimants_;
    std::vector<KeyListener> keyListeners_;
    std::optional<Touch> touch_;
    bool enabled_ = true;
};

} // namespace engine
