#include "Scenes/Popup/PetStageUpLayer.h"

#include "Classes/OnAPage.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace tilewander {
namespace {

using PetStageUp = OnAPage;

TEST_F(PetStageUp, KeepsTheWidestCountsOfItsCostsClearOfTheirPicturesAndInsideTheirPlates) {
    PetConfig& pet = *PetConfig::getByTag(firstPetId);
    pet.setPetStage(4); // The last stage costs diamonds as well.
    profile.setDiamond(999999);
    for (const PropConfig* item : PropConfig::all())
        profile.refreshConfig(item->id, 9999);
    openStageUp(*page, pet.id);
    game.run(popupMotion);

    for (const char* name : {"diamondPanel", "expPanel", "piecePanel"}) {
        const Node& plate = *game.find(name);
        const Rect inside = plate.getWorldBoundingBox();
        for (const auto& text : plate.getChildren()) {
            if (!dynamic_cast<const ui::Label*>(text.get()))
                continue;
            const Rect box = text->getWorldBoundingBox();
            const std::string shown = static_cast<const ui::Label&>(*text).getText();
            EXPECT_TRUE(inside.contains(box.origin) && inside.contains({box.right(), box.top()})) << shown;
            for (const auto& picture : plate.getChildren()) {
                if (dynamic_cast<const ui::ImageView*>(picture.get())) {
                    EXPECT_FALSE(box.intersects(picture->getWorldBoundingBox())) << name << ": " << shown;
                }
            }
        }
    }
}

} // namespace
} // namespace tilewander
