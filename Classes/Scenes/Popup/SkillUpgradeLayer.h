#pragma once

#include "Rules/Ids.h"
#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

class SkillConfig;

/// Trains one skill by a level, showing it as it is and as it will be.
class SkillUpgradeLayer : public PopupBaseLayer {
public:
    static SkillUpgradeLayer* create() { return make<SkillUpgradeLayer>(); }
    SkillUpgradeLayer();

    /// Before `initPopup`.
    void initSkillId(SkillId skillId);
    void initPopup(std::string_view layoutFile);

private:
    void refreshUI();
    void upgradeBtnEvent();

    SkillConfig* skill_ = nullptr;
};

} // namespace tilewander
