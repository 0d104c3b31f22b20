#pragma once

#include <memory>
#include <optional>

namespace engine {

/// Hands out rectangles of a page by cutting it in two, again and again. Freed halves grow together.
class RectPacker {
public:
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool operator==(const Box&) const = default;
    };

    explicit RectPacker(Box box) : box_(box) {}

    std::optional<Box> allocate(int width, int height);
    /// Takes back a box that `allocate` gave.
    void release(const Box& box);
    bool empty() const { return !taken_ && !first_; }

private:
    void split(int width, int height);

    Box box_;
    bool taken_ = false;
    std::unique_ptr<RectPacker> first_;
    std::unique_ptr<RectPacker> second_;
};

} // namespace engine
