#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>

namespace engine::log {

enum class Level {
    Info,  ///< What the game is doing.
    Fault, ///< Missing or malformed data, a failed write, a failed assertion. Tests fail on these.
};

using Sink = std::function<void(Level, std::string_view line)>;

/// Replaces the default sink, which prints faults to standard error. Returns the previous one.
Sink setSink(Sink sink);
/// Safe to call from any thread.
void write(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void fault(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

/// An assertion: logs "Assert failed" with the place, and lets the caller go on. Returns `condition`.
bool expect(bool condition, std::string_view message,
            std::source_location where = std::source_location::current());

} // namespace engine::log
