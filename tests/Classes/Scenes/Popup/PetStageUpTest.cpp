/*
 * Drives the pet stage-up popup through the playtest driver, once to check its layout and then
 * through a table of outcomes. Each test sets the pet's stage and the stocks first, opens the
 * popup and waits for its motion before it looks or taps. The table cases share one body: it
 * derives the stocks from the real price minus a shortage, presses the button, and compares the
 * stage, the stocks and the dialog that came up with the expected answer.
 */
#include "Scenes/Popup/PetStageUpLayer.h"

#include "Classes/OnAPage.h"
#include "Rules/PetGrowth.h"
#include "Scenes/Popup/GetWayLayer.h"
#include "Widgets/TipLayer.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace tilewander {
namespace {

using PetStageUp = OnAPage;

TEST_F(PetStageUp, KeepsTheWidestCountsOfItsCostsClearOfTheirPicturesAndInsideTheirPlates) {
    PetConfig& pet = *PetConfig::getByTag(firstPetId);
    pet.setPetStage(4); // The last stage costs diamonds as well.
    profile.setDiamond(999999);
    // Large stocks make the count labels as wide as this test wants them, so they must be set
    // before the popup opens.
    for (const PropConfig* item : PropConfig::all())
        profile.refreshConfig(item->id, 9999);
    openStageUp(*page, pet.id);
    game.run(popupMotion);

    for (const char* name : {"diamondPanel", "expPanel", "piecePanel"}) {
        const Node& plate = *game.find(name);
        const Rect inside = plate.getWorldBoundingBox();
        // Only direct children of a plate are compared, so a label or picture nested deeper would
        // go unchecked.
        for (const auto& text : plate.getChildren()) {
            if (!dynamic_cast<const ui::Label*>(text.get()))
                continue;
            const Rect box = text->getWorldBoundingBox();
            const std::string shown = static_cast<const ui::Label&>(*text).getText();
            // Both boxes are upright, so a label lies wholly inside its plate when its origin and
            // its opposite corner do.
            EXPECT_TRUE(inside.contains(box.origin) && inside.contains({box.right(), box.top()})) << shown;
            for (const auto& picture : plate.getChildren()) {
                if (dynamic_cast<const ui::ImageView*>(picture.get())) {
                    EXPECT_FALSE(box.intersects(picture->getWorldBoundingBox())) << name << ": " << shown;
                }
            }
        }
    }
}

enum class Answer { Rises, AtTheTop, Diamonds, WhereToGetPieces, WhereToGetPotions };

struct StageUp {
    int stage;
    // A shortage of 1 leaves the player one below the price, while 0 gives exactly the price,
    // which a successful rise must then use up to nothing.
    int diamondsShort; ///< Of the price, and likewise below.
    int piecesShort;
    int potionsShort;
    Answer answer;
};

class Stages : public PetStageUp, public testing::WithParamInterface<StageUp> {};

TEST_P(Stages, RiseForTheWholePriceOnlyAndElseSayWhatIsMissingFirst) {
    const StageUp& test = GetParam();
    PetConfig& pet = *PetConfig::getByTag(firstPetId);
    pet.setPetStage(test.stage);
    // The highest stage is shown the price of the one before.
    const rules::StageUpCost cost = rules::stageUpCost(std::min(test.stage, rules::maxPetStage - 1));
    // The stocks come from the rules and not from fixed numbers, so a change of price keeps the
    // cases valid.
    profile.setDiamond(cost.diamonds - test.diamondsShort);
    PropConfig::getByTag(pet.pieceId)->setItemNum(cost.pieces - test.piecesShort);
    PropConfig::getByTag(cost.potion)->setItemNum(cost.potions - test.potionsShort);
    openStageUp(*page, pet.id);
    game.run(popupMotion);
    game.tap("Button_10");
    game.run(popupMotion);

    const bool rose = test.answer == Answer::Rises;
    EXPECT_EQ(pet.getPetStage(), test.stage + (rose ? 1 : 0));
    // The stock equalled the price, so a rise leaves 0; in the other cases the count must be
    // untouched, which shows that a refusal takes no part of the price.
    EXPECT_EQ(profile.getDiamond(), rose ? 0 : cost.diamonds - test.diamondsShort);
    EXPECT_EQ(PropConfig::countOf(pet.pieceId), rose ? 0 : cost.pieces - test.piecesShort);
    EXPECT_EQ(PropConfig::countOf(cost.potion), rose ? 0 : cost.potions - test.potionsShort);
    EXPECT_EQ(game.showsText("等级已达上限。"), test.answer == Answer::AtTheTop);
    // Only a lack of diamonds may open this tip, and only missing items may open the layer that
    // tells where to get them.
    EXPECT_EQ(game.tryFind<TipLayer>() != nullptr, test.answer == Answer::Diamonds);
    const auto* getWay = game.tryFind<GetWayLayer>();
    EXPECT_EQ(getWay != nullptr,
              test.answer == Answer::WhereToGetPieces || test.answer == Answer::WhereToGetPotions);
    if (getWay) {
        // The case with both pieces and potions one short expects the pieces here, which fixes the
        // order in which shortages are reported.
        const ItemId missing = test.answer == Answer::WhereToGetPieces ? pet.pieceId : cost.potion;
        EXPECT_TRUE(game.showsText(PropConfig::getByTag(missing)->name));
    }
}

// The last case holds the whole price and still must not rise, so the limit and not a shortage is
// what stops it.
INSTANTIATE_TEST_SUITE_P(Cases, Stages,
                         testing::Values(StageUp{1, 0, 0, 0, Answer::Rises},
                                         StageUp{3, 0, 0, 0, Answer::Rises},
                                         StageUp{3, 1, 0, 0, Answer::Diamonds},
                                         StageUp{3, 0, 1, 1, Answer::WhereToGetPieces},
                                         StageUp{3, 0, 0, 1, Answer::WhereToGetPotions},
                                         StageUp{rules::maxPetStage, 0, 0, 0, Answer::AtTheTop}));

} // namespace
} // namespace tilewander
