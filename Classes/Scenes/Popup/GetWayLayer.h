#pragma once

#include "Rules/Ids.h"
#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// Tells where an item is to be had, and leads there: a level that drops it, or the shop.
class GetWayLayer : public PopupBaseLayer {
public:
    static GetWayLayer* create() { return make<GetWayLayer>(); }
    void initPopup(std::string_view layoutFile, ItemId propId);

private:
    void initPropData(ItemId propId);
    void initPveGetWayButton(int pveLevel);
};

GetWayLayer* showGetWay(Node& screen, ItemId item);

} // namespace tilewander
