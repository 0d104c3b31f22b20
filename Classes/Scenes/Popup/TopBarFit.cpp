#include "Scenes/Popup/TopBarFit.h"

#include "Core/Global.h"
#include "Widgets/PopupBaseLayer.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace tilewander {
namespace {

/// The ribbon rises this far above the frame.
constexpr float ribbonRise = 52;
/// The top bar's boxes hang 15 below the screen's top and are 40 tall; a little air is left under them.
constexpr float topBarHeight = 63;
/// What is left between the frame and the screen's lower edge.
constexpr float bottomMargin = 10;

} // namespace

TopBarFit fitBelowTopBar(Rect visible, float designScale, float layoutHeight, float scaleFactor) {
    const float usualScale = PopupBaseLayer::openScale * scaleFactor * std::min(designScale, 1.f);
    const float ceiling = visible.top() - topBarHeight * designScale;
    const float floor = visible.bottom() + bottomMargin * designScale;
    const float reach = layoutHeight + ribbonRise;
    const float scale = std::min(usualScale, (ceiling - floor) / reach);

    const float ribbonTop = visible.centre().y + scale * (layoutHeight / 2 + ribbonRise);
    return {.scaleFactor = scaleFactor * scale / usualScale, .drop = std::max(0.f, ribbonTop - ceiling)};
}

TopBarFit fitBelowTopBar(std::string_view layoutFile, float scaleFactor) {
    const auto& global = *Global::toIns();
    const float height = ui::Layout::load(layoutFile)->getContentSize().height;
    return fitBelowTopBar({Global::designOriginPos(), Global::designVisibleSize()}, global.getDesignScale(),
                          height, scaleFactor);
}

void lowerBy(Node& container, float drop) {
    container.setPositionY(container.getPosition().y - drop);
}

} // namespace tilewander
