#include "Scenes/Popup/GetNewPetLayer.h"

#include "Classes/OnAPage.h"
#include "Scenes/MainScene.h"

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
    EXPECT_TRUE(shown.payloads.empty());
    game.waitFor<MainScene>();
    game.run(1);
    EXPECT_EQ(shown.payloads, std::vector{newPetId});
}

} // namespace
} // namespace tilewander
