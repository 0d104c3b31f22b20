#pragma once

#include "Rules/Ids.h"
#include "Scenes/Popup/PetPanel.h"
#include "Widgets/PopupBaseLayer.h"

#include <array>
#include <vector>

namespace tilewander {

class PveConfig;
class PetConfig;
class MonsterConfig;

/// The popup that begins a level: its opponents, its loot and its stamina price, the guide's line, the
/// sweep, and the team that the player takes into the fight.
class CustomDataLayer : public PopupBaseLayer, public PetPanelDelegate {
public:
    static constexpr int teamSlots = 3;

    static CustomDataLayer* create() { return make<CustomDataLayer>(); }
    CustomDataLayer();
    ~CustomDataLayer() override;

    /// Before `initPopup`.
    void setCustomTag(int level);
    int getCustomTag() const { return level_; }
    void initPopup(std::string_view layoutFile);

    /// The battle team in slot order, free slots left out.
    std::vector<int> getTeam() const;
    int getShownPet() const { return shownPet_; }

    void petActionEndCallback(int petTag, PetConfig* pet) override;
    void petMoveLeftCallback() override { slideStarted(); }
    void petMoveRightCallback() override { slideStarted(); }

private:
    // The level, in CustomDataLayer.cpp.
    void initData();
    void initCustomTitle();
    void initEnemy();
    void showEnemy(int slot, const MonsterConfig& monster);
    void initDrop();
    void initGuide();
    void refreshWipeNum();
    void touchBeginBtnEvent();
    bool goBattle();
    void touchWipeBtnEvent();
    void payWipeTicketSuccess();
    void quickPay();

    // The skills behind a picture, in CustomDataLayerSkills.cpp.
    void touchMonsterEvent(ui::Widget& icon, ui::TouchEvent type);
    void hideMonsterSkills();
    void touchPetEvent();

    // The carousel and the battle team, in CustomDataLayerTeam.cpp.
    void initCarousel();
    void btnAction(bool right);
    void touchRightBtnEvent();
    void touchLeftBtnEvent();
    void petMoveLeft();
    void petMoveRight();
    void initPetArray();
    void initBattleTeam();
    void initPetId();
    void touchPetPanelEvent(ui::Widget& sender, ui::TouchEvent type);
    void touchBattlePetPanelEvent(int slot, ui::TouchEvent type);
    void touchShownPet();
    void slideStarted();
    void dragActionEnd(int petId);
    void refreshCurPet(const PetConfig& pet);
    void setCurPetContri(const PetConfig& pet);
    void switchPetStar(const PetConfig& pet);
    void switchPetValue(const PetConfig& pet);
    void recommendStatus();
    void setSelectPet(bool onTeam);
    void addBattleTeam(const std::vector<int>& petIds);
    void onBattle();
    void offBattle(int slot);
    void refreshBattlePet(int slot, const PetConfig& pet);
    void showBattlePet(int slot, const PetConfig& pet);
    void selectPetFadeAction(ui::Widget& panel, bool in);
    void refreshOweFightPower();
    void refreshTeam();
    void refreshPetContri();
    void payUnlockPetSuccess(int petId);
    /// 0 when the pet is not on the team; else its slot, from 1.
    int slotOf(int petId) const;
    ui::Widget& teamPanel(int slot);

    int level_ = 0;
    const PveConfig* pveConfig_ = nullptr;
    int battleSize_ = 1;
    int shownPet_ = firstPetId;
    std::array<int, teamSlots> team_{}; ///< Pet ids by slot; 0 for a free slot.
    int removedPetTag_ = 0;
    bool selecting_ = false; ///< A team panel is moving; taps on the carousel wait.
    bool sliding_ = false;
    PetPanel* petPanel_ = nullptr;
};

} // namespace tilewander
