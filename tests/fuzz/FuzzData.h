#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// What every fuzz target shares: a data root of its own, the game's unwrapping of packaged files, and a
/// silent log, for the readers log every fault that they find.
namespace fuzz {

/// Done once a process, before the first input.
void prepare();

/// The input as bytes.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Puts a packaged file under `name`, where the readers find it by name.
void package(const std::string& name, std::string_view bytes);

} // namespace fuzz
