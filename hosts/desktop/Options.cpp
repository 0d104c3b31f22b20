/*
 * Turns the command line into Options, or into nothing when the run should end after printing help
 * or the version. Bad input surfaces as a runtime_error. Folders that weren't named are looked up
 * after parsing, from the environment, the program's place or the build.
 */
#include "desktop/Options.h"

#include "Core/BuildSettings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace tilewander::desktop {
namespace {

namespace fs = std::filesystem;

constexpr int smallestSide = 100;
constexpr int largestSide = 8192;

Size parseSize(const std::string& text) {
    std::istringstream fields(text);
    int width = 0, height = 0;
    char separator = 0;
    fields >> width >> separator >> height;
    // Reading the height must reach the end of the text, so "640x960" passes while "640x960px"
    // fails. Both limits are themselves allowed.
    if (!fields || !fields.eof() || separator != 'x' || std::min(width, height) < smallestSide ||
        std::max(width, height) > largestSide)
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text,
                                                         smallestSide, largestSide));
    return {static_cast<float>(width), static_cast<float>(height)};
}

fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives an empty path, which callers test for.
    return value ? value : "";
}

fs::path defaultProfile() {
    // A relative or unset XDG_DATA_HOME is passed over in favour of HOME.
    if (const fs::path dataHome = environmentPath("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / "tilewander";
    if (const fs::path home = environmentPath("HOME"); !home.empty())
        return home / ".local/share/tilewander";
    throw std::runtime_error("there is no home folder to keep the profile in; name one with --profile");
}

/// Beside the program's own folder, so that the two can be moved together; else where the build put it.
fs::path defaultData() {
    std::error_code error;
    // For /opt/game/bin/tilewander this gives /opt/game/data.
    const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "data";
    // If the link can't be read, the path shrinks to a bare "data". Testing the error first keeps
    // a folder of that name in the working directory from being picked up.
    return !error && fs::is_directory(beside, error) ? beside : TILEWANDER_DATA_DIR;
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    std::string payments = "accept";
    CLI::App app("Tilewander: a match-3 battle game with pets to collect.", "tilewander");
    app.set_version_flag("--version", fmt::format("Tilewander {}", build::version),
                         "Print the version and exit");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); },
           "The window's size (640x960, or less to fit the display)")
        ->type_name("WxH");
    app.add_option("--profile", options.profile, "Where progress is saved ($XDG_DATA_HOME/tilewander)")
        ->type_name("DIR");
    app.add_option("--data", options.data, "The packaged data (../data from the program)")->type_name("DIR");
    app.add_flag("--mute", options.mute, "Start with music and sounds off");
    app.add_option("--payments", payments, "The answer to every purchase; no money is taken (accept)")
        ->check(CLI::IsMember({"accept", "decline"}).description(""))
        ->type_name("accept|decline");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so it has to be caught first. The exit call prints the
        // requested text, and the empty result tells the caller not to start.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }

    options.acceptPayments = payments == "accept";
    // Looked up only when needed, because defaultProfile throws without a home folder; --help or
    // an explicit --profile works even then.
    if (options.profile.empty())
        options.profile = defaultProfile();
    if (options.data.empty())
        options.data = defaultData();
    return options;
}

} // namespace tilewander::desktop
