#pragma once

#include "engine/base/Geometry.h"

#include <cstddef>
#include <vector>

namespace engine {

/// Pixels in rows from the top, with premultiplied alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    /// Transparent.
    Image(int width, int height);

    bool empty() const { return pixels.empty(); }
    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Half the size, rounded up; each pixel is the mean of four.
    Image halved() const;
    /// One pixel larger all round, with the edge repeated.
    Image withBorder() const;
    bool isOpaque() const;
    /// The smallest box, in pixels from the top left, that holds everything not transparent.
    Rect inkBounds() const;
};

} // namespace engine
