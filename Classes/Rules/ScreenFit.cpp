/*
 * Compares how far each axis must stretch to fill the screen, lets the larger stretch win and
 * centres the visible part along the other axis.
 */
#include "Rules/ScreenFit.h"

namespace tilewander::rules {

ScreenFit fitScreen(float screenWidth, float screenHeight) {
    const float zoomX = screenWidth / designWidth;
    const float zoomY = screenHeight / designHeight;
    const int percentX = static_cast<int>(zoomX * 100);
    const int percentY = static_cast<int>(zoomY * 100);

    ScreenFit fit;
    if (percentY < percentX) {
        // A screen of 640 by 800 has a full height of 960, so 160 is cut and the design shows from
        // 80 to 880.
        const float fullHeight = zoomX * designHeight;
        fit.crop = ScreenFit::Crop::TopAndBottom;
        fit.scaleY = screenHeight / fullHeight;
        fit.bottom = (fullHeight - screenHeight) / fullHeight * designHeight / 2;
        fit.top = designHeight - fit.bottom;
    } else if (percentY > percentX) {
        const float fullWidth = zoomY * designWidth;
        fit.crop = ScreenFit::Crop::Sides;
        fit.scaleX = screenWidth / fullWidth;
        fit.left = (fullWidth - screenWidth) / fullWidth * designWidth / 2;
        fit.right = designWidth - fit.left;
    }
    return fit;
}

} // namespace tilewander::rules
