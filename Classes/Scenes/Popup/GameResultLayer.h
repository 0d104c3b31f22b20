#pragma once

#include "Rules/Ids.h"
#include "Widgets/PopupBaseLayer.h"
#include "engine/armature/Armature.h"

#include <array>
#include <string>
#include <vector>

namespace tilewander {

class PveConfig;
class PetConfig;

/// The victory or defeat screen that ends a battle.
class GameResultLayer : public PopupBaseLayer {
public:
    /// What the defeat screen advises.
    enum class Tip {
        StageUp = 1,
        StrongerPet,
        LevelUp,
        SkillUp,
        ShopPotions,
        UnlockPet,
        SuperPotion,
    };

    static GameResultLayer* create() { return make<GameResultLayer>(); }
    GameResultLayer();
    ~GameResultLayer() override;

    /// A win on the newest open level opens the next.
    void initData(bool win, int levelId);
    void initPopup(std::string_view layoutFile, bool guidedFight);

    /// The rewards of a win, by the level's best stars.
    int getCoinNum(int stars) const;
    int getExpNum(int stars) const;
    /// Worked out afresh at every call, since the player may have grown stronger meanwhile.
    Tip getTipType();

protected:
    void closePropLayer(Node* sender, ui::TouchEvent type) override;

private:
    /// One pet's experience bar as it counts up.
    struct ExpBar {
        int petId = 0;
        int startLevel = 1;
        int levelGains = 0;
        int shown = 0;   ///< The experience on the bar.
        int counted = 0; ///< Of the reward.
    };

    // Both outcomes, and the victory, in GameResultLayer.cpp.
    void initButtons();
    int stars() const;
    void initBattleTeam();
    void playVictory();
    void playStar1() { playStar(1); }
    void playStar2() { playStar(2); }
    void playStar3() { playStar(3); }
    void playStar(int star);
    void showStarPaticle1() { showStarPaticle(1); }
    void showStarPaticle2() { showStarPaticle(2); }
    void showStarPaticle3() { showStarPaticle(3); }
    void showStarPaticle(int star);
    void uiNodeShake();
    void addPetArmature();
    void addArmature(int member);
    int petDeltaPosX(int member);
    void petAppearCallbackBat(int member, Armature* bat);
    void petAppearFrameHero(int member, Armature& pet, std::string_view event);
    void expPanelAction(int member);
    void initExpPro(int member);
    void refreshExpAndLevel(int member);
    void refreshLevel(PetConfig& pet, int gain);
    void refreshProBar1() { tickBar(1); }
    void refreshProBar2() { tickBar(2); }
    void refreshProBar3() { tickBar(3); }
    void tickBar(int member);
    void stopBar(int member);
    void showBar(int member, int need);
    void playUpLevelArmature(int member);
    void randParticleStar();
    void initDrop();
    void showDrop(int slot, ItemId item, int count);
    void showWinBtnAction();
    void setCloseEnable();
    bool hasPieceDrop() const;
    void refreshPieceBar();
    ui::Widget& expPanel(int member);
    int teamSize() const { return static_cast<int>(bars_.size()); }

    // The defeat, its tips and every button, in GameResultLayerDefeat.cpp.
    void playDefeat(bool guidedFight);
    void playFailArmature();
    void failArmatureCallBack(Armature& mushroom, std::string_view event);
    void standByCallBack(Armature& mushroom, MovementEvent event);
    void FailTipAction();
    void showFailBtn();
    void setFailTip(Tip tip);
    void refreshTip();
    std::string tipPicture(Tip tip);
    void touchTipEvent(ui::TouchEvent type);
    void openTip(Tip tip);
    bool isEatPotionUpLevel() const;
    bool HasTheBetterPetLock();
    SkillId getPetSkillId();
    void refreshBattleTeam();
    bool isFightPowerLow(const PetConfig& pet) const;
    PetConfig* currentPet() const;

    void touchNextBtnEvent();
    void touchWipeBtnEvent();
    void touchReplayBtnEvent();
    void touchSkipBtnEvent();
    void touchstrengthenBtnEvent();
    void paySkipCustomSuccess();
    void payWipeTicketSuccess();
    void payUnlockPetSuccess();

    bool isWin_ = false;
    bool buttonsReady_ = false;
    int levelId_ = 0;
    int upSkillIndex_ = 1;
    int lockedPetId_ = 0;
    int boughtPetId_ = 0;
    PveConfig* levelRecord_ = nullptr;
    Point tipHomePosition_;
    std::vector<std::string> armatureNames_; ///< Of the battle team, by ascending pet id.
    std::vector<int> teamIds_;               ///< The battle team by ascending pet id.
    std::vector<ExpBar> bars_;               ///< In the same order.
    std::vector<int> loadedPets_;
};

} // namespace tilewander
