/*
 * Checks how a JSON description becomes a tree of widgets, how its actions play and how its faults
 * are reported. Each test writes a file into a temporary data root, loads it by name and looks
 * widgets up by name. Loaded files are cached under their name until purgeCache, so rewriting a
 * file has no effect before that. Every load still builds widgets of its own.
 */
#include "engine/ui/Layout.h"

#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "support/EngineScene.h"
#include "support/FaultLog.h"
#include "support/TemporaryFolder.h"

namespace engine::ui {
namespace {

// A position is a fraction of the parent's size plus an offset: ok stands at 0.5 * 400 + 0 = 200
// and 0 * 300 + 50 = 50.
constexpr std::string_view card = R"({
    "size": [400, 300],
    "children": [
        {"kind": "button", "name": "ok", "size": [100, 60], "from": [0.5, 0], "at": [0, 50], "children": [
            {"kind": "image", "name": "dot", "size": [10, 10], "from": [1, 1]}]},
        {"kind": "panel", "name": "box", "margin": [50, 100], "from": [0.5, 0.5]},
        {"kind": "scroll", "name": "list", "size": [100, 100], "inner": 500, "children": [
            {"kind": "bar", "name": "first", "percent": 140, "from": [0, 1], "at": [0, -20]}]}],
    "tracks": [{"action": "drop", "widget": "ok", "poses": [
        {"time": 0, "scale": 3, "offset": [0, 100]}, {"time": 1, "scale": 1}]}]
})";

class LayoutFile : public EngineScene {
protected:
    LayoutFile() { files::setDataRoot(folder.path()); }

    Layout* load(const std::string& file, std::string_view text) {
        folder.write(file, text);
        Layout* layout = Layout::load(file);
        scene->addChild(layout);
        return layout;
    }

    TemporaryFolder folder;
};

TEST_F(LayoutFile, ChildrenArePlacedFromTheirParentsAnchor) {
    Layout* layout = load("card.json", card);
    EXPECT_EQ(layout->find<Button>("ok")->getPosition(), (Point{200, 50}));
    // The corner (100, 60) of the button is measured from its anchor at (50, 30), which leaves
    // (50, 30).
    EXPECT_EQ(layout->find("dot")->getPosition(), (Point{50, 30}));
    EXPECT_EQ(layout->find("dot")->getWorldPosition(), (Point{250, 80}));
    // The margins are taken off both sides: 400 - 2 * 50 = 300 and 300 - 2 * 100 = 100.
    EXPECT_EQ(layout->find("box")->getBoundingBox(), (Rect{{50, 100}, {300, 100}}));
    EXPECT_EQ(layout->find("first")->getWorldPosition(), (Point{0, 80})) << "a list starts at its top";
    EXPECT_EQ(layout->find<LoadingBar>("first")->getPercent(), 100);
}

TEST_F(LayoutFile, AFileIsParsedOnceUntilThePurge) {
    Layout* first = load("card.json", card);
    Layout* second = load("card.json", "{}");
    // The file now holds an empty object, so the second button can only come from the cached card.
    EXPECT_NE(second->find("ok"), first->find("ok"));

    Layout::purgeCache();
    EXPECT_EQ(Layout::load("card.json")->tryFind("ok"), nullptr);
}

TEST_F(LayoutFile, AnActionMovesOnlyItsOwnInstanceAndOutlivesThePurge) {
    Layout* layout = load("card.json", card);
    Widget* bystander = load("card.json", card)->find("ok");
    Widget* button = layout->find("ok");
    layout->playAction("drop");
    // The first pose applies at once, before any time has passed.
    EXPECT_EQ(button->getScale(), 3);
    EXPECT_EQ(bystander->getScale(), 1);

    Layout::purgeCache();
    run(0.5f);
    // Halfway through, half of the offset of 100 is left above the resting height of 50. The
    // tolerance allows for the length of a frame.
    EXPECT_NEAR(button->getPosition().y, 100, 4);
    run(0.6f);
    EXPECT_EQ(button->getPosition(), bystander->getPosition());

    ExpectFault fault("no action \"rise\"");
    layout->playAction("rise");
}

TEST_F(LayoutFile, AMissingWidgetIsOneFaultAndALastingStandIn) {
    Layout* layout = load("card.json", card);
    ExpectFault fault("\"box\"");
    auto* standIn = layout->find<Button>("box");
    run(frame);
    standIn->onClick([] {});
    EXPECT_EQ(layout->find<Button>("box"), standIn);
    EXPECT_EQ(fault.count(), 1);
}

TEST_F(LayoutFile, AMalformedFileIsOneFaultAndAnEmptyLayout) {
    int number = 0;
    for (const std::string_view text : {
             "{",
             "[1]",
             R"({"size": "wide"})",
             R"({"size": [1e300, -1]})",
             R"({"children": [7]})",
             R"({"children": [{"kind": "panel"}, {"kind": "slider"}]})",
             R"({"children": [{"kind": "label", "font": 9000}]})",
             R"({"children": [{"kind": "image", "z": 1e20}]})",
             R"({"tracks": [{"action": "a", "widget": "nobody"}]})",
         }) {
        SCOPED_TRACE(text);
        // A new name for each text keeps the cache from answering with an earlier result.
        const std::string file = "bad" + std::to_string(++number) + ".json";
        ExpectFault fault(file);
        // One bad child empties the whole layout, as in the case where a valid panel comes before
        // an unknown kind.
        EXPECT_TRUE(load(file, text)->getChildren().empty());
        Layout::load(file);
        // The second load adds no fault, so a failed file is remembered too.
        EXPECT_EQ(fault.count(), 1);
    }
}

} // namespace
} // namespace engine::ui
