#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <unordered_map>

namespace engine {

/// The packaged font. A missing file or character is a logged fault, once, and shows as a gap.
class Font {
public:
    /// A white picture of one character.
    struct Bitmap {
        Image image;
        Point offset; ///< From the pen on the baseline to the picture's lower left corner, in pixels.
    };

    static Font& instance();

    /// How far the character moves the pen, as a fraction of the font size.
    float advance(char32_t code);
    /// The picture is empty for a character without ink.
    Bitmap rasterize(char32_t code, int pixelSize);

private:
    struct Faces;

    Font();
    ~Font();
    float measure(char32_t code) const;

    std::unique_ptr<Faces> faces_; ///< Null when the font could not be opened.
    std::unordered_map<char32_t, float> advances_;
};

} // namespace engine
