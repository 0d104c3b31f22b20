/*
 * Renders a single resource to a picture file. The command line fills a shared Settings, then
 * preview starts a Driver, picks a loader by the file's name and centres the loaded node over a
 * plain backdrop. The clock runs before the screenshot and the tree dump, so both show the node
 * after the requested seconds.
 */
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetLayer.h"
#include "playtest/commands/Command.h"

#include <fmt/core.h>

namespace playtest {
namespace {

using namespace engine;

constexpr Color backdrop{70, 110, 140};

struct Settings {
    std::string file;
    std::string movement;
    float seconds = 0;
    std::filesystem::path output = "preview.png";
    bool tree = false;
};

Node* loadArmature(const Settings& settings) {
    ArmatureCache::instance().addFile(settings.file);
    // The armature is asked for by the file's bare name: "pets/Cat.ExportJson" gives "Cat".
    Armature* armature = Armature::create(std::filesystem::path(settings.file).stem().string());
    if (!settings.movement.empty())
        armature->play(settings.movement);
    return armature;
}

// The first match wins and case counts, so "Cat.ExportJson" does not pass for ".json". Whatever
// fits no test is loaded as a sprite.
Node* load(const Settings& settings) {
    // A layout may be named like an armature; it lies among the other layouts.
    if (settings.file.ends_with(".json") || files::exists("Scenes/" + settings.file))
        return ui::Layout::load(settings.file);
    if (settings.file.ends_with(".ExportJson"))
        return loadArmature(settings);
    if (settings.file.ends_with(".plist"))
        return ParticleSystem::create(settings.file);
    return Sprite::create(settings.file);
}

int preview(const Settings& settings, Options options) {
    options.launch = false;
    Driver game(options);
    Node* subject = load(settings);
    // Shifts the node by the gap between the two centres, wherever its own origin lies: with the
    // scene's centre at (320, 480), the box's at (50, 20) and a position of (0, 0), it moves to
    // (270, 460).
    subject->setPosition(game.scene()->getContentSize().centre() - subject->getBoundingBox().centre() +
                         subject->getPosition());
    auto* stage = ui::WidgetLayer::create();
    stage->addChild(subject);
    game.scene()->addChild(ColorLayer::create(backdrop));
    game.scene()->addChild(stage);

    game.run(settings.seconds);
    game.screenshot(settings.output);
    if (settings.tree)
        fmt::print("{}", describe(subject));
    return EXIT_SUCCESS;
}

Command::Run define(CLI::App& parser) {
    // Shared with the returned function, because the parser writes here only after define has
    // returned.
    auto settings = std::make_shared<Settings>();
    parser
        .add_option("file", settings->file, "NAME.json, NAME.ExportJson, NAME.plist (particles) or NAME.png")
        ->required();
    parser.add_option("movement", settings->movement, "What an armature plays");
    parser.add_option("--at", settings->seconds, "Seconds to run first (0)");
    parser.add_option("-o,--output", settings->output, "The picture to write (preview.png)");
    parser.add_flag("--tree", settings->tree, "Prints the nodes");
    return [settings](Options options) { return preview(*settings, std::move(options)); };
}

const Command command("preview", "Draws one layout, armature, particle file or picture with the engine",
                      define);

} // namespace
} // namespace playtest
