#pragma once

#include "Widgets/PopupBaseLayer.h"
#include "engine/armature/Armature.h"

#include <array>
#include <string>

namespace tilewander {

class PetConfig;

/// Celebrates a level-up of the current pet: the pet cheers while four rows rise, each with a stat before
/// and after the levels gained.
class PetUpgradeLayer : public PopupBaseLayer {
public:
    static PetUpgradeLayer* create() { return make<PetUpgradeLayer>(); }
    PetUpgradeLayer();
    ~PetUpgradeLayer() override;

    void initData(int levelsGained);
    void initPopup(std::string_view layoutFile);

    const std::string& getPetArmature() const { return petArmature_; }
    void setPetArmature(std::string name) { petArmature_ = std::move(name); }

protected:
    void closePropLayer(Node* sender, ui::TouchEvent type) override;
    void sceneCoverSelector(Node* cover) override;

private:
    enum Row { LevelRow, HpRow, AttackRow, DefenceRow, rowCount };

    void playRow(Row row);
    void showRowValues(Armature& armature, Row row);

    std::string petArmature_;
    int petId_ = 0;
    int levelsGained_ = 0;
    std::array<Weak<Armature>, rowCount> rowArmatures_;
    ui::Widget* scrollLayer_ = nullptr;
    std::array<ui::Widget*, rowCount> rowPanels_{};
};

} // namespace tilewander
