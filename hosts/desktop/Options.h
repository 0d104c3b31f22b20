#pragma once

#include "Core/Prelude.h"
#include "engine/base/Geometry.h"

#include <filesystem>
#include <optional>

namespace tilewander::desktop {

struct Options {
    std::optional<Size> size; ///< Without one, the window is fitted to the display.
    std::filesystem::path profile;
    std::filesystem::path data;
    bool mute = false;
    bool acceptPayments = true;
};

/// Nothing when the help or the version was asked for, and has been printed.
/// Throws `std::runtime_error` with one line for a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv);

} // namespace tilewander::desktop
