/*
 * Checks the order in which a post reaches its observers, and that a handler may withdraw or
 * destroy observers while the post is still running.
 */
#include "engine/base/NotificationCenter.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NotificationCenter, DeliversInOrderDepthFirstAndOncePerTarget) {
    NotificationCenter center;
    const Object first, second;
    std::string heard;
    center.addObserver(&first, "outer", [&](int payload) {
        heard += std::to_string(payload);
        center.post("inner");
    });
    // This target already observes "outer", so the second handler is ignored and " again" is never
    // heard.
    center.addObserver(&first, "outer", [&](int) { heard += " again"; });
    center.addObserver(&second, "outer", [&](int) { heard += " second"; });
    center.addObserver(&second, "inner", [&](int) { heard += " inner"; });

    center.post("outer", 7);
    // The nested post runs to its end before the outer one goes on to its second target.
    EXPECT_EQ(heard, "7 inner second");
}

TEST(NotificationCenter, ObserversMayGoAwayDuringAPost) {
    NotificationCenter center;
    Ref<Object> leaver = make<Object>();
    Ref<Object> destroyed = make<Object>();
    const Object withdrawn;
    // Empties the autorelease pool, so that clearing the two Refs in the handler really lets the
    // objects go.
    autorelease::drain();
    const Weak<Object> watched = leaver.get();
    int calls = 0;
    center.addObserver(leaver, "go", [&](int) {
        center.removeAllObservers(leaver);
        center.removeAllObservers(&withdrawn);
        leaver = destroyed = nullptr;
        EXPECT_TRUE(watched) << "an observer lives until its handler returns";
        ++calls;
    });
    center.addObserver(destroyed, "go", [&](int) { ++calls; });
    center.addObserver(&withdrawn, "go", [&](int) { ++calls; });

    center.post("go");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(watched);
}

} // namespace
} // namespace engine
