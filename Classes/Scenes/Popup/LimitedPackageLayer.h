#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// Sells the limited package.
class LimitedPackageLayer : public PopupBaseLayer {
public:
    static LimitedPackageLayer* create();
    /// `fromPopup` is true when the main page offered it unasked.
    void initData(bool fromPopup);
};

} // namespace tilewander
