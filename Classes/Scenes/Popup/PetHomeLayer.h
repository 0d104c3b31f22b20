#pragma once

#include "Scenes/Popup/PetCarouselLayer.h"
#include "engine/armature/Armature.h"

namespace tilewander {

class PetHomeBars;

/// Shows one pet at a time, with the doors to its upgrades.
class PetHomeLayer : public PetCarouselLayer {
public:
    static PetHomeLayer* create() { return make<PetHomeLayer>(); }
    PetHomeLayer();
    ~PetHomeLayer() override;

    void initPopup(std::string_view layoutFile, int petId);

    void petActionEndCallback(int petTag, PetConfig* pet) override;
    void petMoveLeftCallback() override { leavePet(); }
    void petMoveRightCallback() override { leavePet(); }

private:
    void refreshCurPet(PetConfig& pet) override;
    void refreshCurPetEvent();
    void switchPetValue(const PetConfig& pet);
    void setCurPetChip(const PetConfig& pet);
    void refreshPoint();
    void leavePet();

    void touchUpgradeLvEvent();
    void touchUpgradeStageEvent();

    // The straw man, who drops by to say a word about a locked or a new pet.
    void showUnlockAni();
    void showDuiBaiFrame();

    // The skill slots, in PetHomeSkills.cpp.
    void initSkillButtons();
    ui::Button* skillButton(int slot) const;
    void switchSkillIcon(const PetConfig& pet);
    void showSkill(const PetConfig& pet, int slot);
    void touchUpgradeSkillEvent(int slot, ui::TouchEvent type);
    void showSkillTips();
    void hideSkillTips();

    PetHomeBars* bars_ = nullptr;
    Armature* npcArmature_ = nullptr;
    int touchedSkillSlot_ = 1;
    Weak<ui::Layout> skillTip_;
};

} // namespace tilewander
