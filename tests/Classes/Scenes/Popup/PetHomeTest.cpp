/*
 * Checks what the pet home popup shows for a pet: its wrapped description, the lock and offer of a
 * locked pet, and its skill slots. openOn() returns once the popup has come to rest. lineLengths()
 * lays the description out again by itself, since the test needs the line breaks and reads only
 * text and size from the label.
 */
#include "Scenes/Popup/PetHomeLayer.h"

#include "Classes/OnAPage.h"
#include "Scenes/Popup/PetSkillUpLayer.h"
#include "Scenes/Popup/UnlockPetLayer.h"
#include "config/PetConfig.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"

#include <map>

namespace tilewander {
namespace {

// Must equal the font size of the label in the layout, or the lines computed here break elsewhere
// than those on screen.
constexpr float descriptionFont = 18;

/// The letters on each line of the label's text, from the top, as it wraps in the label's box.
std::vector<int> lineLengths(const ui::Label& label) {
    const auto layout =
        engine::layOutText(engine::decodeUtf8(label.getText()),
                           {.fontSize = descriptionFont, .box = {label.getContentSize().width, 0}});
    // Letters of one line share a baseline, so counting by pen.y gives the length of each line.
    // The descending order puts the top line first, as y grows upwards.
    std::map<float, int, std::greater<>> byBaseline;
    for (const auto& letter : layout.letters)
        ++byBaseline[letter.pen.y];
    std::vector<int> lengths;
    lengths.reserve(byBaseline.size());
    for (const auto& [baseline, count] : byBaseline)
        lengths.push_back(count);
    return lengths;
}

class ThePetHome : public OnAPage {
protected:
    PetHomeLayer& openOn(int petId) {
        auto& home = *openPopup<PetHomeLayer>(*page, PopupTag::petHome, "home.json", petId);
        game.run(popupMotion);
        return home;
    }
};

TEST_F(ThePetHome, WrapsEachDescriptionFromItsMarginInLinesOfLikeLength) {
    for (const PetConfig* pet : PetConfig::all()) {
        auto* home = openPopup<PetHomeLayer>(*page, PopupTag::petHome, "home.json", pet->id);
        game.run(popupMotion);
        const auto& label = *home->getLayout()->find<ui::Label>("des");
        EXPECT_EQ(label.getText(), pet->des) << pet->id;
        const std::vector<int> lines = lineLengths(label);
        ASSERT_FALSE(lines.empty()) << pet->id;
        EXPECT_LE(lines.size(), 2U) << "the box holds two lines; pet " << pet->id;
        // The last line must have at least three quarters of the letters of the first: with 20
        // above, 15 pass (60 >= 60) and 14 fail (56). A single line is compared with itself and
        // passes.
        EXPECT_GE(lines.back() * 4, lines.front() * 3) << "the last line is not left short; pet " << pet->id;
        // Removed before the next round, so that the popups don't pile up on the page.
        home->removeFromParent();
        game.run(1);
    }
}

TEST_F(ThePetHome, ShowsALockedPetBehindItsLockAndOffersIt) {
    constexpr int lockedPet = 2;
    ASSERT_FALSE(PetConfig::getByTag(lockedPet)->getPetLockStatus());
    openOn(lockedPet);
    EXPECT_TRUE(game.tryFind("lockImage"));
    game.tap("getNowBtn");
    game.run(popupMotion);
    EXPECT_TRUE(game.tryFind<UnlockPetLayer>());
}

TEST_F(ThePetHome, ASkillSlotYetToOpenTellsWhenItOpensAndTrainsNothing) {
    PetConfig& pet = *PetConfig::getByTag(firstPetId);
    // The second slot opens at three stars, so the test holds only for a pet still at stage 1.
    ASSERT_EQ(pet.getPetStage(), 1);
    openOn(pet.id);
    const Point slot = game.find("skillBtn02")->getWorldBoundingBox().centre();
    game.press(slot);
    // The finger stays down for a while because the tip belongs to a held slot; the quick tap
    // further below must open nothing.
    game.run(0.4f);
    EXPECT_TRUE(game.showsText("（3星开启）")) << "a held slot shows its tip";
    game.release();
    game.run(popupMotion);
    EXPECT_FALSE(game.showsText("（3星开启）"));

    game.tap("skillBtn02");
    game.run(popupMotion);
    EXPECT_FALSE(game.tryFind<PetSkillUpLayer>());
    game.tap("skillBtn01");
    game.run(popupMotion);
    EXPECT_TRUE(game.tryFind<PetSkillUpLayer>()) << "the first slot is always open";
}

} // namespace
} // namespace tilewander
