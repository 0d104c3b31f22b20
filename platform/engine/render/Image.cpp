/*
 * Whole-image operations that build a new picture or scan the pixels, leaving the source
 * untouched. Averaging channel by channel suits premultiplied alpha, as transparent pixels then
 * add no colour of their own.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {
namespace {

Color mean(Color p, Color q, Color r, Color s) {
    const auto channel = [&](std::uint8_t Color::*c) {
        // The sum is an int and cannot overflow, and the 2 rounds to nearest: 0, 0, 1 and 1 give
        // 1.
        return static_cast<std::uint8_t>((p.*c + q.*c + r.*c + s.*c + 2) / 4);
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

} // namespace

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0}) {}

Image Image::halved() const {
    // A 5 by 3 image becomes 3 by 2, its odd last column and row being paired with themselves. A
    // single pixel stays a single pixel, so repeated halving needs its own stop.
    Image half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Color* upper = &at(0, 2 * y);
        const Color* lower = &at(0, std::min(2 * y + 1, height - 1));
        Color* row = &half.at(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            row[x] = mean(upper[2 * x], upper[right], lower[2 * x], lower[right]);
        }
    }
    return half;
}

// The image must have at least one pixel, since the edges are read without a check.
Image Image::withBorder() const {
    Image framed(width + 2, height + 2);
    for (int y = 0; y < framed.height; ++y) {
        const Color* row = &at(0, std::clamp(y - 1, 0, height - 1));
        framed.at(0, y) = row[0];
        std::copy_n(row, width, &framed.at(1, y));
        framed.at(width + 1, y) = row[width - 1];
    }
    return framed;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == opaque; });
}

Rect Image::inkBounds() const {
    // The box starts inside out, so it stays that way if no row has ink.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const Color* row = &at(0, y);
        // The end is exclusive: alphas 0, 0, 9, 0 give first 2 and last 3, a width of 1.
        int first = 0, last = width;
        while (first < last && row[first].a == 0)
            ++first;
        while (first < last && row[last - 1].a == 0)
            --last;
        if (first == last)
            continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right)
        return {};
    return {{static_cast<float>(left), static_cast<float>(top)},
            {static_cast<float>(right - left), static_cast<float>(bottom - top)}};
}

} // namespace engine
