/*
 * Follows a newly won pet from its popup to the main page, and the piece bar to its final share.
 * The event recorders are created before the tap, so they see what it posts.
 */
#include "Scenes/Popup/GetNewPetLayer.h"

#include "Classes/OnAPage.h"
#include "Scenes/MainScene.h"
#include "Scenes/Popup/GetNewPiecesLayer.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "engine/ui/LoadingBar.h"

namespace tilewander {
namespace {

constexpr int newPetId = 3;

class NewPet : public OnAPage {
protected:
    void open(Node& parent) {
        auto* popup = GetNewPetLayer::create();
        popup->initPopup("getNewPet.json", newPetId);
        parent.addChild(popup, zOrder::newPet, PopupTag::newPet);
        game.run(3);
    }
};

TEST_F(NewPet, LeadsToThePetAndClosesTheOtherPopups) {
    const Posts shown(Event::getNewPet);
    const Posts closings(Event::triggerClosePopup);
    open(*page);
    game.tap("btnShowPet");
    game.run(1);
    EXPECT_EQ(shown.payloads, std::vector{newPetId});
    EXPECT_EQ(closings.count(), 1);
    EXPECT_FALSE(game.tryFind<GetNewPetLayer>());
}

TEST_F(NewPet, LeavesABattleForTheMainPageWhichIsToldOfThePet) {
    const Posts shown(Event::getNewPet);
    auto* battle = game.show(make<PageBase>(PageTag::Battle));
    open(*battle);
    game.tap("btnShowPet");
    // Nothing may be posted while the battle still shows; the post has to come once the main scene
    // is there to hear it.
    EXPECT_TRUE(shown.payloads.empty());
    game.waitFor<MainScene>();
    game.run(1);
    EXPECT_EQ(shown.payloads, std::vector{newPetId});
}

TEST_F(NewPet, ThePiecesBarRisesToTheShareOfPiecesHeld) {
    const PetConfig& pet = *PetConfig::getByTag(newPetId);
    const int needed = UserData::getUpStage(pet.getPetStage());
    // Half of the pieces are held, rounded down. With 15 needed that is 7, and 7 * 100 / 15 gives
    // 46 in whole numbers, so the expected percentage must be computed in the same order.
    PropConfig::getByTag(pet.pieceId)->setItemNum(needed / 2);
    page->addChild(GetNewPiecesLayer::create("getNewPieces.json", newPetId), zOrder::popup);
    auto* bar = game.find<ui::LoadingBar>("progBar");
    game.run(0.5f);
    EXPECT_LT(bar->getPercent(), needed / 2 * 100 / needed) << "it waits for the card";
    game.run(5);
    EXPECT_EQ(bar->getPercent(), needed / 2 * 100 / needed);
}

} // namespace
} // namespace tilewander
