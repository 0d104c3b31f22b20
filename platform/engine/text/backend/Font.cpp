/*
 * Measures and rasterizes single characters of one packaged font with SDL_ttf. Widths come from an
 * unhinted face kept at a large fixed size and are cached as fractions of the font size, so that
 * one number serves every size. Pictures come from a second, lightly hinted face, which is resized
 * on demand. If the font cannot be loaded, widths fall back to a full em and pictures are empty.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/render/backend/Sdl.h"
#include "engine/storage/Files.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr char fontFile[] = "NotoSansSC.otf";
/// At this size the library's whole-pixel advances are the font's own.
constexpr int measuringSize = 1000;
/// Stands in when there is nothing to measure.
constexpr float fullWidth = 1;

using Face = sdl::Handle<TTF_Font, TTF_CloseFont>;

Face openFace(const std::string& bytes, int hinting) {
    // SDL does not copy the bytes, so they must outlive the face. SDL_TRUE hands the stream to the
    // library, which closes it.
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE,
                             measuringSize));
    if (face)
        TTF_SetFontHinting(face.get(), hinting);
    return face;
}

/// The coverage of a rendered line as a premultiplied white image.
Image coverageOf(const SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        // The pitch is in bytes and may exceed the visible width, so rows are stepped by it and
        // not by `w`.
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * (surface.pitch / sizeof(Uint32));
        for (int x = 0; x < surface.w; ++x) {
            const auto alpha = static_cast<std::uint8_t>(row[x] >> surface.format->Ashift);
            image.at(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return image;
}

/// Keeps the ink and one clear pixel around it, for the filter to fade into.
Font::Bitmap cutOut(const Image& line, Point pen) {
    const Rect ink = line.inkBounds();
    const auto left = static_cast<int>(ink.origin.x), top = static_cast<int>(ink.origin.y);
    const auto width = static_cast<int>(ink.size.width), height = static_cast<int>(ink.size.height);
    if (width == 0)
        return {};
    Image glyph(width + 2, height + 2);
    for (int y = 0; y < height; ++y)
        std::copy_n(&line.at(left, top + y), width, &glyph.at(1, y + 1));
    // The offset runs from the pen to the bitmap's lower left corner, with y upwards. Ink at (3,
    // 5), 10 high, with the pen at (2, 20) gives (3 - 1 - 2, 20 - 16) = (0, 4).
    return {std::move(glyph), {ink.origin.x - 1 - pen.x, pen.y - (ink.origin.y + ink.size.height + 1)}};
}

} // namespace

struct Font::Faces {
    explicit Faces(std::string file) : bytes(std::move(file)) {}

    // Both faces read from this buffer, so it must stay declared before them: it is then built
    // first and destroyed last.
    std::string bytes;
    Face measuring = openFace(bytes, TTF_HINTING_NONE);
    Face drawing = openFace(bytes, TTF_HINTING_LIGHT);
    // Matches the size that `openFace` used, so the first comparison in `rasterize` holds.
    int drawingSize = measuringSize;
};

Font& Font::instance() {
    static auto& font = *new Font;
    return font;
}

Font::Font() {
    auto bytes = files::read(fontFile);
    if (bytes && TTF_Init() == 0)
        faces_ = std::make_unique<Faces>(std::move(*bytes));
    if (!faces_ || !faces_->measuring || !faces_->drawing) {
        faces_.reset();
        // Moving the string out leaves the optional engaged, so `bytes` still tells whether the
        // file was read.
        log::fault("The font \"{}\" is {}", fontFile, bytes ? "malformed" : "missing");
    }
}

Font::~Font() = default;

float Font::advance(char32_t code) {
    // The fallback width is cached too, so a lacking character is logged once and not at each use.
    const auto [entry, isNew] = advances_.try_emplace(code);
    if (isNew)
        entry->second = measure(code);
    return entry->second;
}

float Font::measure(char32_t code) const {
    if (!faces_)
        return fullWidth;
    TTF_Font* face = faces_->measuring.get();
    int advance = 0;
    if (!TTF_GlyphIsProvided32(face, code) ||
        TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        log::fault("The font \"{}\" lacks the character U+{:04X}", fontFile,
                   static_cast<std::uint32_t>(code));
        return fullWidth;
    }
    // An advance of 540 becomes 0.54, which is 10.8 at font size 20.
    return static_cast<float>(advance) / measuringSize;
}

Font::Bitmap Font::rasterize(char32_t code, int pixelSize) {
    if (!faces_ || !TTF_GlyphIsProvided32(faces_->drawing.get(), code))
        return {};
    TTF_Font* face = faces_->drawing.get();
    if (std::exchange(faces_->drawingSize, pixelSize) != pixelSize)
        TTF_SetFontSize(face, pixelSize);

    int inkLeft = 0, inkTop = 0;
    TTF_GlyphMetrics32(face, code, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    const sdl::Surface line(TTF_RenderGlyph32_Blended(face, code, {opaque, opaque, opaque, opaque}));
    if (!line)
        return {};
    // The library moves the pen when ink would stick out of the line's left or top.
    const Point pen{static_cast<float>(std::max(-inkLeft, 0)),
                    static_cast<float>(std::max(TTF_FontAscent(face), inkTop))};
    return cutOut(coverageOf(*line), pen);
}

} // namespace engine
