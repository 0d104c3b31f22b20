#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named messages with an integer payload, delivered inside the post, in the order of registration.
class NotificationCenter {
public:
    using Handler = std::function<void(int payload)>;

    static NotificationCenter& instance();

    /// A second registration of one target for one name is ignored. A destroyed target is never called.
    void addObserver(const Object* target, std::string_view name, Handler handler);
    void removeAllObservers(const Object* target);
    void post(std::string_view name, int payload = 0);

private:
    struct Observer {
        Weak<const Object> target;
        Handler handler;
    };
    using Observers = std::vector<std::shared_ptr<Observer>>;

    static void forget(Observers& observers, const Object* target);

    std::map<std::string, Observers, std::less<>> observers_;
};

} // namespace engine
