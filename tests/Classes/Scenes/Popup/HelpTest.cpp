/*
 * Walks through the five pages of the help popup and checks where it stands when opened from the
 * settings popup. The fixture's constructor opens the popup and lets its motion end, so a test
 * body can tap at once. shownPage() tells the page from the panels it can find.
 */
#include "Scenes/Popup/GameHelpLayer.h"

#include "Classes/OnAPage.h"
#include "Core/Lang.h"
#include "Scenes/Popup/GameSettingLayer.h"
#include "Widgets/Layering.h"

namespace tilewander {
namespace {

class Help : public OnAPage {
protected:
    Help() {
        openPopup<GameHelpLayer>(*page, Node::noTag, "help.json");
        game.run(popupMotion);
    }

    /// The one page that shows, or 0.
    int shownPage() const {
        // A second panel turns the result into -1, which matches no page number, so a test also
        // fails when an old page stays up beside the new one.
        int shown = 0;
        for (int page = 1; page <= 5; ++page)
            if (game.tryFind(Lang::format("help%d_panel", page)))
                shown = shown ? -1 : page;
        return shown;
    }
};

TEST_F(Help, FourNextsReachTheLastPageWhoseButtonCloses) {
    for (int page = 1; page < 5; ++page) {
        EXPECT_EQ(shownPage(), page);
        EXPECT_FALSE(game.tryFind("knowBtn"));
        game.tap("nextBtn");
        game.run(0.1f);
    }
    EXPECT_EQ(shownPage(), 5);
    EXPECT_FALSE(game.tryFind("nextBtn"));
    game.tap("knowBtn");
    game.run(1);
    EXPECT_FALSE(game.tryFind<GameHelpLayer>());
}

using HelpFromSettings = OnAPage;

TEST_F(HelpFromSettings, OpensOverTheSettingsAtItsFirstPage) {
    auto* settings = openPopup<GameSettingLayer>(*page, Node::noTag, "setting.json");
    game.run(popupMotion);
    game.tap("helpBtn");
    game.run(popupMotion);
    const auto* help = game.find<GameHelpLayer>();
    // Being a child of the settings popup is what keeps the help in front of it.
    EXPECT_EQ(help->getParent(), settings);
    EXPECT_EQ(help->getZOrder(), zOrder::popup);
    EXPECT_TRUE(game.tryFind("help1_panel"));
}

} // namespace
} // namespace tilewander
