#pragma once

namespace tilewander::rules {

constexpr float designWidth = 640;
constexpr float designHeight = 960;

/// How much of the design a screen shows when the design is scaled to fill it.
struct ScreenFit {
    enum class Crop { None, TopAndBottom, Sides };

    Crop crop = Crop::None;
    float scaleX = 1; ///< The share of the design's width that stays visible.
    float scaleY = 1;
    float left = 0; ///< The visible edges, in design units.
    float right = designWidth;
    float bottom = 0;
    float top = designHeight;
};

/// Shapes are compared in whole percent, so a screen within 1 % of 2:3 counts as uncropped.
ScreenFit fitScreen(float screenWidth, float screenHeight);

} // namespace tilewander::rules
