/*
 * Turns fault lines of the engine's log into test failures. Each ExpectFault registers itself in a
 * shared Watch while it lives; the sink set by watchLog matches faults against those registered
 * and keeps every distinct line for wasLogged. One mutex guards it all and isn't recursive, so
 * code holding it must not log.
 */
#include "support/FaultLog.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <set>

namespace testing_support {
namespace {

struct Watch {
    std::mutex mutex;
    std::vector<ExpectFault*> expected;
    std::set<std::string, std::less<>> lines;
};

Watch& watch() {
    return engine::immortal<Watch>();
}

} // namespace

ExpectFault::ExpectFault(std::string text) : text_(std::move(text)) {
    const std::scoped_lock lock(watch().mutex);
    watch().expected.push_back(this);
}

ExpectFault::~ExpectFault() {
    const std::scoped_lock lock(watch().mutex);
    std::erase(watch().expected, this);
    // A non-fatal check, so it can stand in a destructor.
    EXPECT_GT(count_, 0) << "no fault was logged that contains \"" << text_ << '"';
}

int ExpectFault::count() const {
    const std::scoped_lock lock(watch().mutex);
    return count_;
}

void watchLog() {
    engine::log::setSink([](engine::log::Level level, std::string_view line) {
        const std::scoped_lock lock(watch().mutex);
        const bool isNew = watch().lines.emplace(line).second;
        if (level != engine::log::Level::Fault)
            return;
        bool allowed = false;
        // Goes on after a match, so overlapping expectations all count the same line.
        for (ExpectFault* fault : watch().expected) {
            if (line.find(fault->text_) != std::string_view::npos) {
                ++fault->count_;
                allowed = true;
            }
        }
        // Setting the variable to any value prints unexpected faults instead of failing, each
        // distinct line once.
        if (!allowed && !std::getenv("TILEWANDER_LENIENT"))
            ADD_FAILURE() << "fault in the log: " << line;
        else if (!allowed && isNew)
            fmt::print(stderr, "fault: {}\n", line);
    });
}

bool wasLogged(std::string_view text) {
    const std::scoped_lock lock(watch().mutex);
    return std::ranges::any_of(watch().lines, [&](const auto& line) { return line.find(text) != line.npos; });
}

} // namespace testing_support
