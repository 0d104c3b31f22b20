#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// Advice before a fight: the pet is too weak for the monster, or of the type that the monster beats.
class PreWarTipLayer : public PopupBaseLayer {
public:
    /// What the advice is about; the popup's tag.
    enum Kind { WeakToChange = 1, BeatenToChange = 2, WeakToChangeAgain = 3, WeakToUpgrade = 4 };

    static PreWarTipLayer* create() { return make<PreWarTipLayer>(); }

    void initPopup(std::string_view layoutFile);
    /// After `initPopup`.
    void initData(int kind, int petId, int monsterId);
};

} // namespace tilewander
