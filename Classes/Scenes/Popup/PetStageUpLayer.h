/*
 * A carousel popup whose price, stats and armature are redrawn through one overridden refresh;
 * openStageUp chooses the pet and builds the layout.
 */
#pragma once

#include "Scenes/Popup/PetCarouselLayer.h"
#include "engine/armature/Armature.h"

namespace tilewander {

/// Gives a pet its next star, for diamonds, potions and the pet's pieces.
class PetStageUpLayer : public PetCarouselLayer {
public:
    static PetStageUpLayer* create() { return make<PetStageUpLayer>(); }
    PetStageUpLayer();
    ~PetStageUpLayer() override;

    void initPopup(std::string_view layoutFile);

private:
    void initUpgradeAni();
    void refreshCurPet(PetConfig& pet) override;
    void refreshMaterial();
    void switchUpgradeValue(const PetConfig& pet);
    void switchUpgradeAniSkin(const PetConfig& pet);
    void quickPay();

    void touchUpgradeBtnEvent();
    void playUpgrade(const PetConfig& pet);
    void upgradeSuccessAni();
    void showUpgradeAni(const PetConfig& pet);

    // Null until initUpgradeAni, which has to run before the first refreshCurPet.
    Armature* stageArmature_ = nullptr;
    // The three panels' places in the layout, read once before any of them is moved.
    Point diamondPanelPos_;
    Point piecePanelPos_;
    Point expPanelPos_;
};

PetStageUpLayer* openStageUp(Node& parent, int petId);

} // namespace tilewander
