/*
 * Checks what a bare page shows and does in answer to events: its finish banners, the popup that
 * counts pet pieces, and the back key. Events are posted or the profile is changed first, then
 * time is run so that the nodes on the page can be inspected.
 */
#include "Classes/OnAPage.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "engine/scene/ProgressBar.h"

namespace tilewander {
namespace {

using APage = OnAPage;

TEST_F(APage, ShowsItsBannersOneAtATimeAndWithinTheScreen) {
    const std::vector ids{1, 2, 3};
    // The three are posted with no time between them, so they have to wait for one another.
    Event::post(Event::showMainTaskFinishPro, ids[0]);
    Event::post(Event::showTaskFinishPro, ids[1]);
    Event::post(Event::showHonorFinishPro, ids[2]);

    for (const int id : ids) {
        game.run(1.4f);
        for (const auto* banner : game.findAll<TopTipNode>()) {
            // A banner is on screen when its y is below 960. The equality demands that the current
            // banner is there and also that no other one is.
            EXPECT_EQ(banner->getPosition().y < 960, banner->getTag() == id);
            EXPECT_LE(banner->getFrameWidth() * banner->getScale(), 640);
        }
        game.run(1.4f);
    }
    game.run(0.5f);
    EXPECT_TRUE(page->getChildren().empty());
}

TEST_F(APage, ShowsThePiecesCollectedAndAFullBarWhenNoneAreNeeded) {
    // Stage 1 needs ten pieces, so four fill 40 per cent of the bar. Stage 5 needs none, and the
    // bar is full whatever the count.
    PetConfig::getByTag(firstPetId)->setPetStage(1);
    profile.refreshConfig(pieceOf(firstPetId), 4);
    EXPECT_TRUE(game.showsText("4/10"));
    EXPECT_FLOAT_EQ(game.find<ProgressBar>()->getPercentage(), 40);
    game.run(3);

    PetConfig::getByTag(firstPetId)->setPetStage(5);
    profile.refreshConfig(pieceOf(firstPetId), 1);
    EXPECT_FLOAT_EQ(game.find<ProgressBar>()->getPercentage(), 100);
}

TEST_F(APage, QuitsThroughTheHostAtTheBackKey) {
    game.backKey();
    EXPECT_TRUE(game.host().hasFinished);
}

} // namespace
} // namespace tilewander
