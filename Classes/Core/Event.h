#pragma once

#include "Core/EventNames.h"
#include "Core/Prelude.h"
#include "engine/base/NotificationCenter.h"

#include <type_traits>

/// Named notifications, by which screens, the profile and the tutorial meet without knowing each other.
namespace tilewander::Event {

/// Calls the name's observers at once, in the order they registered.
inline void post(Name name, int payload = 0) {
    NotificationCenter::instance().post(name, payload);
}

template <typename Id>
requires std::is_enum_v<Id>
void post(Name name, Id payload) {
    post(name, static_cast<int>(payload));
}

/// Observes a name for as long as the target lives. The handler is a member function of the target or any
/// callable, and may take the payload as an int. A target's second registration for one name is ignored.
template <typename Target, typename Handler>
void add(Target* target, Handler handler, Name name) {
    NotificationCenter::instance().addObserver(target, name, [=]([[maybe_unused]] int payload) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler, Target*>)
                (target->*handler)();
            else
                (target->*handler)(payload);
        } else if constexpr (std::is_invocable_v<Handler>) {
            handler();
        } else {
            handler(payload);
        }
    });
}

/// Ends all of the target's registrations.
inline void remove(const Object* target) {
    NotificationCenter::instance().removeAllObservers(target);
}

} // namespace tilewander::Event
