/*
 * Keeps a text's layout in design units and draws it with glyph pictures made for the screen's
 * pixels. A change to the text or format lays it out anew at once, while the pictures are only
 * marked stale, by a pixel size of 0, and rebuilt in the next draw() that shows something.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/GlyphCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float largestPixelSize = 256;

float scaleOf(const Affine& transform) {
    // The longer axis decides, so a label stretched one way gets enough pixels in that direction.
    // Rotation does not change the result.
    return std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
}

} // namespace

Label::Label(std::string_view text, const TextFormat& format) : text_(text), format_(format) {
    setAnchorPoint(centred);
    layOut();
}

void Label::setString(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Label::setFontSize(float size) {
    format_.fontSize = size;
    layOut();
}

void Label::setDimensions(Size box) {
    format_.box = box;
    layOut();
}

void Label::setAlignment(TextAlign align, VerticalAlign verticalAlign) {
    format_.align = align;
    format_.verticalAlign = verticalAlign;
    layOut();
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    outlineWidth_ = std::clamp(width, 0.f, std::max(format_.fontSize, 0.f));
    // An outline does not move the letters, so only the pictures are out of date, not the layout.
    pixelSize_ = 0;
}

void Label::layOut() {
    layout_ = layOutText(decodeUtf8(text_), format_);
    pixelSize_ = 0;
    setContentSize(layout_.size);
}

std::vector<Label::Piece> Label::rasterize(int pixelSize, float outlineWidth) const {
    const float unitsPerPixel = layout_.fontSize / static_cast<float>(pixelSize);
    // At a font size of 24 units and 48 pixels, a pixel is 0.5 units, so an outline of 2 units is
    // 4 pixels or 16 quarters. Rounding to quarters lets nearly equal widths share cached glyphs.
    const auto outlineQuarters = static_cast<int>(std::lround(4 * outlineWidth / unitsPerPixel));
    std::vector<Piece> pieces;
    for (const auto& [code, pen] : layout_.letters) {
        const auto [texture, offset] = GlyphCache::instance().get({code, pixelSize, outlineQuarters});
        if (texture)
            pieces.push_back(
                {texture, {pen + offset * unitsPerPixel, texture->getContentSize() * unitsPerPixel}});
    }
    return pieces;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const float scale = scaleOf(state.transform);
    // Written as a negation so that a scale that is not a number is turned away too.
    if (!(scale * renderer.pixelsPerUnit() > 0) || state.opacity <= 0)
        return;

    // At rest the glyphs are made for the very pixels they cover. A label that is growing or shrinking
    // stretches those of its natural size, rather than making new ones for every frame.
    const bool atRest = drawnScale_ == 0 || std::abs(scale - drawnScale_) < 1e-4f;
    // Stored only after the comparison above. Once a scale has stayed the same for two drawn
    // frames, the label counts as at rest and gets sharp glyphs again.
    drawnScale_ = scale;
    // For 20 units at 2 pixels per unit and a scale of 1.5, this is 60 at rest and 40 while the
    // scale changes.
    const float wanted = layout_.fontSize * renderer.pixelsPerUnit() * (atRest ? scale : 1);
    const auto pixelSize = static_cast<int>(std::lround(std::clamp(wanted, 1.f, largestPixelSize)));
    // The new size is at least 1, so a stored 0 always leads to a rebuild.
    if (std::exchange(pixelSize_, pixelSize) != pixelSize) {
        fill_ = rasterize(pixelSize, 0);
        outline_ = outlineWidth_ > 0 ? rasterize(pixelSize, outlineWidth_) : std::vector<Piece>{};
    }

    const auto drawPieces = [&](const std::vector<Piece>& pieces, Color color) {
        const Paint paint{.color = color, .opacity = state.opacity, .snapToPixels = atRest};
        for (const auto& [texture, target] : pieces)
            renderer.drawImage(*texture, {{}, texture->getContentSize()}, target, state.transform, paint);
    };
    // The outline goes first, because its thickened shapes would otherwise cover the fill.
    drawPieces(outline_, outlineColor_);
    drawPieces(fill_, tintOf(getColor()));
}

} // namespace engine
