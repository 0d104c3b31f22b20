/*
 * Passes log lines to one replaceable sink, under a lock that write and setSink share, so lines
 * from several threads reach it one at a time.
 */
#include "engine/base/Log.h"

#include "engine/base/Immortal.h"

#include <mutex>
#include <utility>

namespace engine::log {
namespace {

void printFaults(Level level, std::string_view line) {
    if (level == Level::Fault)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

struct Output {
    // Recursive, so that a sink may itself log without deadlocking.
    std::recursive_mutex mutex;
    Sink sink = printFaults;
};

} // namespace

Sink setSink(Sink sink) {
    auto& output = immortal<Output>();
    const std::scoped_lock lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

void write(Level level, std::string_view line) {
    auto& output = immortal<Output>();
    const std::scoped_lock lock(output.mutex);
    // An empty sink discards the line.
    if (output.sink)
        output.sink(level, line);
}

bool expect(bool condition, std::string_view message, std::source_location where) {
    if (!condition) {
        fault("Assert failed: {}", message);
        fault("{} function:{} line:{}", where.file_name(), where.function_name(), where.line());
    }
    return condition;
}

} // namespace engine::log
