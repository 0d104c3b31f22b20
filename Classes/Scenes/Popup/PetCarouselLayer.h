#pragma once

#include "Core/EventNames.h"
#include "Rules/Ids.h"
#include "Scenes/Popup/PetPanel.h"
#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// What the pet home, the level-up and the stage-up popup share: the carousel between two arrows, and the
/// name, attack type and lock of the pet that it shows.
class PetCarouselLayer : public PopupBaseLayer, public PetPanelDelegate {
public:
    PetCarouselLayer();

    int getSelectTag() const { return petPanel_ ? petPanel_->getSelectTag() : initialPetTag_; }
    /// The pet to show first; it counts only before `initPopup`.
    void setSelectTag(int petTag);

    void petActionEndCallback(int petTag, PetConfig* pet) override;

protected:
    /// Puts the carousel in the widget of that name and wires the arrows.
    void initPetPanel(std::string_view holderName);
    PetPanel& getPetPanel() const { return *petPanel_; }
    PetConfig& getSelectedPet() const;

    /// Shows all that the popup tells about the pet. Overrides call the base.
    virtual void refreshCurPet(PetConfig& pet);
    /// The player has touched the carousel or an arrow, which may select another pet.
    virtual void carouselTouched() {}
    /// Lets "getNowBtn" sell the selected pet; the page tells of the payment by `paidEvent`.
    void sellLockedPets(Event::Name paidEvent);
    /// The three stats as they are ("hpLabel_1"...) and as they will be ("hpLabel_2"...).
    void showGrowth(const PetConfig& pet, int nextHp, int nextAttack, int nextDefence);

    void closePropLayer(Node* sender, ui::TouchEvent type) override;

private:
    void wireArrow(std::string_view name, float sway, std::function<void()> turn);
    void payUnlockPetSuccess();

    int initialPetTag_ = firstPetId;
    PetPanel* petPanel_ = nullptr;
};

} // namespace tilewander
