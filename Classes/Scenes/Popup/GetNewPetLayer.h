/*
 * Declares a popup whose stage figures are held weakly, because they live in the node tree and may
 * be gone before a delayed callback reaches them.
 */
#pragma once

#include "Widgets/PopupBaseLayer.h"
#include "engine/armature/Armature.h"
#include "engine/scene/ClippingNode.h"

namespace tilewander {

class Pet;

/// Celebrates a pet that has just been unlocked: the host welcomes it on a little stage.
class GetNewPetLayer : public PopupBaseLayer {
public:
    static GetNewPetLayer* create() { return make<GetNewPetLayer>(); }
    GetNewPetLayer();
    ~GetNewPetLayer() override;

    // Fills the layout and starts the entrance timer, so the tag must be the pet's from the
    // outset.
    void initPopup(std::string_view layoutFile, int petId);

private:
    void buildStage();
    void showPetStarAni(int stage);
    void touchShowPetEvent();

    void showEnterAni();
    void flyIn();
    void walkIn();
    void showEnterAniCallback();
    void showEnterAniFrame(const std::string& event);
    void showEnterAniEvent(Armature& armature, const std::string& movement);
    void jiaRenFrame(const std::string& event);
    void showDialogAni();

    ui::Widget* petPanel = nullptr;
    Weak<ClippingNode> clipNode;
    ui::Button* showPetButton = nullptr;
    Weak<Armature> hostArmature;
    // Lapses by itself once the bubble has faded and left the host.
    Weak<Armature> dialogArmature;
    Weak<Pet> newPet;
    Point petPlace;
    // In the clip's coordinates, half the pet's height below petPlace.
    Point landingPoint;
    Point hostPlace;
    int petTag = 0;
};

} // namespace tilewander
