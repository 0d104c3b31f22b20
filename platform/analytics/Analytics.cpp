#include "analytics/Analytics.h"

#include "engine/base/Immortal.h"

#include <fmt/core.h>

#include <ctime>
#include <fstream>
#include <utility>

namespace analytics {
namespace {

namespace fs = std::filesystem;

/// A log of this size becomes the one older log, so the two together stay bounded.
constexpr std::uintmax_t fullLogSize = 128 * 1024;

struct Kit {
    fs::path file;
    std::string unwritten;
};

void record(std::string_view what, std::string_view detail = {}) {
    if (auto& kit = engine::immortal<Kit>(); !kit.file.empty())
        kit.unwritten += fmt::format("{}\t{}\t{}\n", std::time(nullptr), what, detail);
}

} // namespace

void setLogFile(fs::path file) {
    engine::immortal<Kit>().file = std::move(file);
}

// The key is a secret that only a server would want, so it stays out of the log.
void start(std::string_view /*appKey*/, std::string_view channel) {
    record("start", channel);
}

void event(std::string_view id, std::string_view label) {
    record(id, label);
}

void update() {
    auto& kit = engine::immortal<Kit>();
    if (kit.unwritten.empty())
        return;
    std::error_code error;
    if (const auto size = fs::file_size(kit.file, error); !error && size >= fullLogSize)
        fs::rename(kit.file, fs::path(kit.file) += ".old", error);
    std::ofstream(kit.file, std::ios::app) << std::exchange(kit.unwritten, {});
}

void didEnterBackground() {
    record("background");
    update();
}

void willEnterForeground() {
    record("foreground");
}

} // namespace analytics
