/*
 * The page is a tree in which each node is free, taken whole, or cut into two halves that cover it
 * exactly. Allocation cuts free nodes until one fits exactly, and release joins two free halves
 * again on the way back up.
 */
#include "engine/render/RectPacker.h"

namespace engine {

std::optional<RectPacker::Box> RectPacker::allocate(int width, int height) {
    if (taken_ || width > box_.width || height > box_.height)
        return std::nullopt;
    if (empty()) {
        if (width == box_.width && height == box_.height) {
            taken_ = true;
            return box_;
        }
        // For 30 by 20 in a free 100 by 100, the first cut gives a strip 100 by 20 and the second,
        // inside that strip, the exact box.
        split(width, height);
    }
    const auto found = first_->allocate(width, height);
    return found ? found : second_->allocate(width, height);
}

/// Cuts across the direction that has more to spare, which leaves the largest piece whole.
void RectPacker::split(int width, int height) {
    Box first = box_, second = box_;
    if (box_.width - width > box_.height - height) {
        first.width = width;
        second.x += width;
        second.width -= width;
    } else {
        first.height = height;
        second.y += height;
        second.height -= height;
    }
    first_ = std::make_unique<RectPacker>(first);
    second_ = std::make_unique<RectPacker>(second);
}

void RectPacker::release(const Box& box) {
    if (!first_) {
        taken_ = false;
        return;
    }
    // The halves differ in origin along one axis only, so the other comparison holds for either
    // half.
    const bool inSecond = box.x >= second_->box_.x && box.y >= second_->box_.y;
    (inSecond ? second_ : first_)->release(box);
    if (first_->empty() && second_->empty()) {
        first_.reset();
        second_.reset();
    }
}

} // namespace engine
