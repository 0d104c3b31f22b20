#pragma once

#include "Widgets/WaitingDots.h"
#include "engine/scene/Layer.h"

namespace tilewander {

/// Darkens the board and the props bar during the fight phase, and keeps every touch from them.
class MaskCandyLayer : public Layer {
public:
    static MaskCandyLayer* create() { return make<MaskCandyLayer>(); }
    MaskCandyLayer();

    bool touchBegan(const Touch&) override { return true; }
};

/// Darkens the pets' area while a skill plays; touches pass through it.
class MaskPetLayer : public Layer {
public:
    static MaskPetLayer* create() { return make<MaskPetLayer>(); }
    MaskPetLayer();

    bool touchBegan(const Touch&) override { return true; }
};

/// A full-screen "please wait" card that blocks all input.
class MaskPaymentLayer : public Layer {
public:
    static MaskPaymentLayer* create() { return make<MaskPaymentLayer>(); }
    MaskPaymentLayer();

    bool touchBegan(const Touch&) override { return true; }

private:
    void tick() { dots_.tick(); }

    WaitingDots dots_;
};

} // namespace tilewander
