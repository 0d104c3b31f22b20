/*
 * Turns the pet carousel of the stage-up popup by arrows and by swipes, and checks which pet is
 * selected and where its neighbours stand. The tests let a slide end before the next turn, except
 * the one that checks that a turn during a slide is ignored.
 */
#include "Scenes/Popup/PetStageUpLayer.h"

#include "Classes/OnAPage.h"
#include "config/PetConfig.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace tilewander {
namespace {

/// Time for one slide to end, so that the next may start.
constexpr float slide = 0.6f;

class TheCarousel : public OnAPage {
protected:
    PetStageUpLayer& openOn(int petId) {
        auto& popup = *openStageUp(*page, petId);
        game.run(popupMotion);
        return popup;
    }

    /// A swipe of `distance` across the middle of the carousel.
    void swipe(float distance) {
        const Point middle = game.find("petPanel")->getWorldBoundingBox().centre();
        // The distance is signed: a negative one goes left and selects the next pet.
        game.swipe(middle, middle + Point{distance, 0});
        game.run(slide);
    }
};

TEST_F(TheCarousel, TheArrowsGoRoundTheRingOfPets) {
    auto& popup = openOn(lastPetId);
    game.tap("youBtn");
    EXPECT_EQ(popup.getSelectTag(), firstPetId);
    game.run(slide);
    game.tap("zuoBtn");
    EXPECT_EQ(popup.getSelectTag(), lastPetId);
    game.run(slide);
    game.tap("zuoBtn");
    EXPECT_EQ(popup.getSelectTag(), lastPetId - 1);
}

TEST_F(TheCarousel, MovesOnlyForASwipeOfMoreThanTenPoints) {
    auto& popup = openOn(3);
    // Ten points still count as no swipe; the turn starts at eleven, in either direction.
    swipe(-10);
    EXPECT_EQ(popup.getSelectTag(), 3);
    swipe(-11);
    EXPECT_EQ(popup.getSelectTag(), 4) << "a swipe to the left brings the next pet";
    swipe(11);
    EXPECT_EQ(popup.getSelectTag(), 3);
}

TEST_F(TheCarousel, TakesNoSecondTurnDuringASlide) {
    auto& popup = openOn(3);
    game.tap("youBtn");
    // No time is run between the taps, so this one falls within the first slide. Were it taken,
    // the selection would be 5.
    game.tap("youBtn");
    EXPECT_EQ(popup.getSelectTag(), 4);
    EXPECT_EQ(game.find<ui::Label>("name")->getText(), PetConfig::getByTag(4)->name);
}

TEST_F(TheCarousel, StandsTheNeighboursBesideTheSelectedPetAfterGoingRound) {
    auto& popup = openOn(3);
    // Once round the ring and three pets further.
    for (int turn = 0; turn < lastPetId + 3; ++turn) {
        game.tap("youBtn");
        game.run(slide);
    }
    // Starting from pet 3, a full round leads back to 3 and three more turns to 6. The positions
    // below make sense only for that pet.
    ASSERT_EQ(popup.getSelectTag(), 6);
    const Node& holder = *game.find("petPanel");
    const auto ring = std::ranges::find_if(holder.getChildren(), [](const Ref<Node>& child) {
        return dynamic_cast<const PetPanel*>(child.get()) != nullptr;
    });
    ASSERT_NE(ring, holder.getChildren().end());
    const float middle = holder.getContentSize().width / 2;
    const float pitch = holder.getContentSize().width;
    // Pets stand one panel width apart. In a panel 400 wide, pet 6 is at 200, pet 5 at -200 and
    // pet 7 at 600.
    EXPECT_FLOAT_EQ((*ring)->getChildByTag(6)->getPosition().x, middle);
    EXPECT_FLOAT_EQ((*ring)->getChildByTag(5)->getPosition().x, middle - pitch);
    EXPECT_FLOAT_EQ((*ring)->getChildByTag(7)->getPosition().x, middle + pitch);
}

} // namespace
} // namespace tilewander
