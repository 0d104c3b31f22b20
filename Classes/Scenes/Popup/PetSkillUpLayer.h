#pragma once

#include "Rules/PetGrowth.h"
#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

class PetConfig;
class SkillConfig;

/// Raises one skill by a level, for skill books and coins.
class PetSkillUpLayer : public PopupBaseLayer {
public:
    static PetSkillUpLayer* create() { return make<PetSkillUpLayer>(); }
    PetSkillUpLayer();

    /// The pet must have the skill, in that slot (1 to 3).
    void initPopup(std::string_view layoutFile, SkillId skillId, int petTag, int slot);

private:
    void closePropLayer(Node* sender, ui::TouchEvent type) override;

    rules::SkillUpCost nextCost() const;
    void refreshSkillInfo(bool animated);
    void refreshCosts(bool animated);
    void showCoins(int coins);
    void valueRoll();
    void touchUpgradeEvent();
    void quickPay();

    SkillConfig* skill_ = nullptr;
    const PetConfig* pet_ = nullptr;
    int skillSlot_ = 0;
    int shownCoins_ = 0;
    Point itemPanel2Pos_;
};

PetSkillUpLayer* openSkillUp(Node& parent, const PetConfig& pet, int slot);

} // namespace tilewander
