#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

class ChargeConfig;
class PetConfig;

/// Offers a locked pet, with a gift, for money. Its selector asks for the payment.
class UnlockPetLayer : public PopupBaseLayer {
public:
    static UnlockPetLayer* create() { return make<UnlockPetLayer>(); }
    UnlockPetLayer();

    /// After `initPopup`.
    void initData(int petTag);

private:
    void initUI(const PetConfig& pet);
    void initGift(const ChargeConfig& gift);
    void touchUnlockPetBtnEvent();
};

/// Opens the offer on `screen`, which asks for the payment and must credit it with `creditBoughtPet`.
UnlockPetLayer* offerPet(Node& screen, int petId);

} // namespace tilewander
