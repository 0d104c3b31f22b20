#pragma once

#include "Scenes/Popup/PetCarouselLayer.h"

namespace tilewander {

/// Raises a pet's level with potions. Their experience is saved as the pet's pending experience and moves
/// from there into its level a little each frame, so at any moment every point is in just one of the two.
class PetLevelUpLayer : public PetCarouselLayer {
public:
    static PetLevelUpLayer* create() { return make<PetLevelUpLayer>(); }
    PetLevelUpLayer();

    void initPopup(std::string_view layoutFile);
    void update(float dt) override;

private:
    void refreshCurPet(PetConfig& pet) override;
    void carouselTouched() override { directLevelUp(); }
    void closePropLayer(Node* sender, ui::TouchEvent type) override;

    void switchPetValue(const PetConfig& pet);
    void refreshExpPotion();
    void refrehProBar();
    void showLvUpAni();

    /// Says why not, if the selected pet can take no experience.
    bool checkCanLevelUp();
    void touchUseBtnEvent(ItemId potion);
    void touchQuickUpLevelBtnEvent();
    void paySuperPotionSuccess();
    void grantExp(int exp);
    void feedExp(PetConfig& pet);
    /// Feeds all that is pending at once.
    void directLevelUp();

    // The hand that leads a defeated player to the super potion.
    void superPotionGuidance();
    void createClickAni();
    void openSuperPotionLayer();

    bool forceGuideSuperPotion_ = false;
    Weak<Node> guideCover_;
};

PetLevelUpLayer* openLevelUp(Node& parent, int petId);

} // namespace tilewander
