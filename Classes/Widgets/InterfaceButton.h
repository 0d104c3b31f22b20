#pragma once

#include "Widgets/UnitButton.h"

namespace tilewander {

enum class IslandType { Explore = 1, Arena, PetHome, Shop };

/// An island of the main page: a building that comes alive when the ring brings it to the front.
class InterfaceButton : public UnitButton {
public:
    static InterfaceButton* createWithArmature(std::string_view name);
    InterfaceButton();
    ~InterfaceButton() override;

    /// Furnishes the building as an island of that type.
    void refreshArmature(IslandType type);
    /// What the building does when it comes to the front or leaves it.
    void refreshStatus(bool front);

    /// The place on the ring; 0 is the front.
    int getPosIndex() const { return posIndex_; }
    void setPosIndex(int index) { posIndex_ = index; }

protected:
    void renderTouchState() override;
    void dragLeft() override { lockTouch(); }
    void dragRight() override { lockTouch(); }

private:
    void setUpExplore();
    void setUpArena();
    void setUpPetHome();
    void setUpShop();
    Bone* createPetBone(std::string name, float groundY) const;
    void addResident(int petId, Point position, Point shadowOffset, bool mirrored);

    void refreshExploreAnimation(bool front);
    void refreshPvpBtnStatus(bool front);
    void refreshPetHomeBtnStatus(bool front);
    void refreshShopBtnStatus(bool front);
    void playInTurn(std::vector<std::string> movements, float firstSpeed = 1);
    void showBone(std::string_view name, bool shown);

    void setTalking(bool talking);
    void playDialog();
    void removeDialogArm();

    void lockTouch();
    void refreshTouchStatus();

    IslandType armatureType_ = IslandType::Explore;
    int posIndex_ = 0;
    int petId_;
    std::string petArmature_;
    Weak<Armature> bubble_;
    bool lifted_ = false;
};

} // namespace tilewander
