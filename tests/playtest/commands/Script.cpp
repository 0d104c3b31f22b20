/*
 * Performs a list of textual steps in order on one Driver, so each step starts from the state the
 * previous one left. A step that fits no known form throws, which ends the run before the later
 * steps.
 */
#include "playtest/commands/Command.h"

#include <fmt/core.h>

#include <sstream>

namespace playtest {
namespace {

using engine::Point;

// Serves both as the option's description and as the end of the error message for an unknown step.
constexpr char help[] = "Each of: 'wait SECONDS', 'until CLASS', 'tap NAME', 'tap X Y', 'swipe X Y X Y', "
                        "'back', 'shot FILE', 'tree'";

// The scene's nodes are searched only while no scene change is under way; the name must equal the
// type name exactly.
void waitForClass(Driver& game, const std::string& name) {
    game.waitUntil([&] {
        return !game.isChangingScene() &&
               std::ranges::any_of(shownNodes(game.scene()),
                                   [&](const auto* node) { return typeName(*node) == name; });
    });
}

void perform(Driver& game, const std::string& step) {
    std::istringstream words(step);
    std::string verb, rest;
    std::getline(words >> verb >> std::ws, rest);
    std::istringstream fields(rest);
    // Reading stops at the first word that is not a number: "100 200" gives two numbers, "backBtn"
    // none.
    const std::vector<float> numbers(std::istream_iterator<float>(fields), {});

    // The forms with numbers come before the looser ones: "tap 100 200" touches a point, while
    // "tap 5", with one number, looks for a node named "5".
    if (verb == "wait" && numbers.size() == 1)
        game.run(numbers[0]);
    else if (verb == "until")
        waitForClass(game, rest);
    else if (verb == "tap" && numbers.size() == 2)
        game.tap(Point{numbers[0], numbers[1]});
    else if (verb == "tap" && !rest.empty())
        game.tap(rest);
    else if (verb == "swipe" && numbers.size() == 4)
        game.swipe({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    else if (verb == "back")
        game.backKey();
    else if (verb == "shot")
        game.screenshot(rest);
    else if (verb == "tree")
        fmt::print("{}", describe(game.scene()));
    else
        throw std::runtime_error(fmt::format("'{}' is not a step. {}", step, help));
}

Command::Run define(CLI::App& parser) {
    auto steps = std::make_shared<std::vector<std::string>>();
    parser.add_option("steps", *steps, help)->required();
    return [steps](Options options) {
        Driver game(std::move(options));
        for (const std::string& step : *steps)
            perform(game, step);
        return EXIT_SUCCESS;
    };
}

const Command command("script", "Launches the game and performs the given steps", define);

} // namespace
} // namespace playtest
