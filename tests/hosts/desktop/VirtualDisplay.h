#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace tilewander::desktop {

/// An X server of the test's own.
class VirtualDisplay {
public:
    VirtualDisplay() : output_(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1024x768x24", "r")) {
        int number = 0;
        if (std::fscanf(output_, "%d %d", &process_, &number) != 2)
            throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true); // Or SDL starts a bus for this display.
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        kill(process_, SIGTERM);
        pclose(output_);
    }

private:
    std::FILE* output_;
    pid_t process_ = 0;
};

/// Runs xdotool on the game's window, which the steps name %1, and waits for it.
inline void xdotool(std::string_view steps) {
    ASSERT_EQ(std::system(fmt::format("xdotool search --sync --name Tilewander {}", steps).c_str()), 0);
}

/// The same without waiting: the game goes on drawing frames and reading the mouse meanwhile.
inline void xdotoolMeanwhile(std::string_view steps) {
    const std::string line = fmt::format("xdotool search --sync --name Tilewander {} &", steps);
    EXPECT_EQ(std::system(line.c_str()), 0);
}

} // namespace tilewander::desktop
