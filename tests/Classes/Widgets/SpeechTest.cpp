/*
 * Checks that typed text grows by whole characters, never by single bytes of a UTF-8 sequence.
 */
#include "Widgets/Speech.h"

#include "Classes/OnAPage.h"

namespace tilewander {
namespace {

using Speech = OnAPage;

TEST_F(Speech, IsTypedAWholeCharacterAtATime) {
    auto* label = ui::Label::create();
    page->addChild(label);
    typeText(*label, "旧的话", {.lineWidth = 13});
    // Typing again replaces the unfinished text, so nothing of the first sentence may appear among
    // the recorded steps.
    typeText(*label, "第3关…", {.lineWidth = 13});

    std::vector<std::string> shown{""};
    for (int frame = 0; frame < 30; ++frame) {
        game.step();
        if (label->getText() != shown.back())
            shown.push_back(label->getText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "第", "第3", "第3关", "第3关…"}));
    EXPECT_EQ(label->numberOfRunningActions(), 0);
}

} // namespace
} // namespace tilewander
