#pragma once

#include "engine/base/Object.h"
#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace engine {

/// A picture to draw from. It knows its size at once; pixels are decoded only by a renderer that draws.
class Texture : public Object {
public:
    /// The density of a packaged picture that gives none of its own.
    static constexpr int filePixelsPerUnit = 2;

    /// What a renderer keeps for this texture.
    struct Storage {
        virtual ~Storage() = default;
    };

    /// A packaged picture; use the texture cache to get one.
    Texture(std::string file, Size size) : file_(std::move(file)), size_(size) {}
    /// A picture made at run time; its size is that of its pixels.
    explicit Texture(Image image)
        : size_{static_cast<float>(image.width), static_cast<float>(image.height)}, image_(std::move(image)) {
    }

    /// In design units.
    Size getContentSize() const { return size_; }
    /// Empty for a picture made at run time.
    const std::string& getFile() const { return file_; }
    /// Empty for a packaged picture.
    const Image& getImage() const { return image_; }
    std::unique_ptr<Storage>& storage() { return storage_; }

private:
    std::string file_;
    Size size_;
    Image image_;
    std::unique_ptr<Storage> storage_;
};

} // namespace engine
