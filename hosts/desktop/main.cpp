#include "analytics/Analytics.h"
#include "desktop/GameWindow.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

#include <fmt/core.h>

namespace tilewander::desktop {
namespace {

void openData(const std::filesystem::path& folder) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder / "config", ignored))
        throw std::runtime_error(fmt::format(
            "the game's data is not in {}; run ./play, or name its folder with --data", folder.string()));
    files::setDataRoot(folder);
}

void openProfile(const std::filesystem::path& folder) {
    if (const auto refusal = Store::instance().open(folder))
        throw std::runtime_error(*refusal);
    analytics::setLogFile(folder / "analytics.log");
}

void play(const Options& options) {
    openData(options.data);
    openProfile(options.profile);
    DesktopHost host(options);
    GameWindow window(options.size);
    AudioEngine::setDevice(openAudioDevice());
    window.run(host);
    AudioEngine::setDevice(nullptr);
    Store::instance().close();
}

} // namespace
} // namespace tilewander::desktop

#ifdef __SANITIZE_ADDRESS__
// The system's message bus, which the window system opens, keeps a buffer that it never frees. Without
// this a checked build that ran in a real window would end in failure however it quit.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv) {
    try {
        if (const auto options = tilewander::desktop::parseOptions(argc, argv))
            tilewander::desktop::play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tilewander: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
