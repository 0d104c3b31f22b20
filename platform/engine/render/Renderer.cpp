/*
 * Builds the richer drawing calls out of the basic image and polygon ones, and runs the order of a
 * frame. Pictures go through as a texture with a part of it, a nine-slice as nine such parts, and
 * a rectangle as its four corners. Until a host sets a renderer, a silent one stands in, so
 * callers always have something to draw on.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Immortal.h"
#include "engine/render/RectMath.h"
#include "engine/render/SilentRenderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Held without ownership: whoever sets it must keep it alive until it is replaced.
Renderer* hostRenderer = nullptr;

/// Where the three slices of one axis begin and end, in the picture and on the target.
struct Slices {
    // Slice i runs from edge i to edge i + 1.
    std::array<float, 4> source;
    std::array<float, 4> target;
};

Slices slice(float length, float middleStart, float middleLength, float targetLength) {
    const float before = std::clamp(middleStart, 0.f, length);
    // A middle that is too long for the picture is cut off at its end, leaving no slice after it.
    const float after = std::clamp(length - before - middleLength, 0.f, length - before);
    // When the target is too short for both ends, they shrink in proportion and the middle
    // vanishes: ends of 10 and 10 on a target of 10 give the edges 0, 5, 5 and 10. With no ends
    // the test fails for a target of 0 or more, so nothing is divided by zero.
    const float squeeze = before + after > targetLength ? targetLength / (before + after) : 1;
    return {{0, before, length - after, length},
            {0, before * squeeze, targetLength - after * squeeze, targetLength}};
}

} // namespace

Renderer& Renderer::current() {
    return hostRenderer ? *hostRenderer : immortal<SilentRenderer>();
}

void Renderer::setCurrent(Renderer* renderer) {
    hostRenderer = renderer;
}

void Renderer::renderFrame() {
    Director& director = Director::instance();
    beginFrame(director.getFrameSize(), director.getVisibleRect());
    director.draw(*this);
    // The fade goes on last, so that it darkens everything the director has drawn.
    fillRect(director.getVisibleRect(), {}, {.color = {0, 0, 0}, .opacity = director.getFadeDarkness()});
    endFrame();
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& target, const Affine& transform,
                         const Paint& paint) {
    drawImage(*frame.getTexture(), frame.getRect(), target, transform, paint);
}

void Renderer::drawNineSlice(const SpriteFrame& frame, Rect capInsets, const Rect& target,
                             const Affine& transform, const Paint& paint) {
    const Size size = frame.getSize();
    // Insets without a size stand for equal thirds: a 90 by 60 picture gets a middle of 30 by 20
    // at 30, 20.
    if (capInsets.size == Size{})
        capInsets = {{size.width / 3, size.height / 3}, size * (1.f / 3)};
    const Slices across =
        slice(size.width, capInsets.origin.x, capInsets.size.width, std::max(target.size.width, 0.f));
    const Slices down =
        slice(size.height, capInsets.origin.y, capInsets.size.height, std::max(target.size.height, 0.f));

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Size{xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            const Rect from{frame.getRect().origin + Point{across.source[column], down.source[row]},
                            cell(across.source, down.source)};
            // Rows count down from the top while the target's y points up, so a cell's origin is
            // its lower edge, row + 1. With the top at 100 and a first row 10 high, that row
            // starts at y 90.
            const Rect to{{target.left() + across.target[column], target.top() - down.target[row + 1]},
                          cell(across.target, down.target)};
            drawImage(*frame.getTexture(), from, to, transform, paint);
        }
    }
}

void Renderer::fillRect(const Rect& rect, const Affine& transform, const Paint& paint) {
    fillPolygon(cornersOf(rect), transform, paint);
}

} // namespace engine
