#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// Sells the limited package, once.
class LimitedPackageLayer : public PopupBaseLayer {
public:
    static LimitedPackageLayer* create() { return make<LimitedPackageLayer>(); }
    LimitedPackageLayer();
    ~LimitedPackageLayer() override;

    /// After `initPopup`. `openedUnasked` is true when the main page offered it unasked.
    void initData(bool openedUnasked);

private:
    void touchBuyBtnEvent();
    void payPackageSuccess(int payIndex);

    bool fromPopup = false;
};

} // namespace tilewander
