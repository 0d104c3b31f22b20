/*
 * Turns drawing calls in design units into triangles for a batch, and keeps the GL state they
 * depend on. A point passes through the caller's transform and the frame's pixel transform, then
 * into GL's range of -1 to 1. Clip boxes and stencils are stacks whose top decides the GL state.
 * The batch holds triangles back, so it must be flushed before that state changes, and at the end
 * of the frame.
 */
#include "engine/render/backend/GlRenderer.h"

#include "engine/render/RectMath.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace engine {
namespace {

using Program = TriangleBatch::Program;

/// Drawing an opaque picture without blending costs a call, which pays from this part of the frame on.
constexpr float unblendedShare = 0.1f;

// Scales the channels by the combined alpha: opacity 0.5 on an opaque colour with red 200 gives
// red 100. Additive paint keeps its scaled colour but gets alpha 0, so it adds light without
// covering what lies below.
Color premultiplied(const Paint& paint) {
    const float alpha = std::clamp(paint.opacity, 0.f, 1.f) * paint.color.a / opaque;
    const auto scaled = [alpha](int channel) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * alpha));
    };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b),
            scaled(paint.blend == BlendMode::Additive ? 0 : opaque)};
}

// All four channels count, because additive paint has alpha 0 and is still visible.
bool isInvisible(Color color) {
    return color == Color{0, 0, 0, 0};
}

/// Maps the source's units, whose y points down, onto the target.
Affine stretch(const Rect& source, const Rect& target) {
    // A source at (10, 20) of 40 by 30 on a target at (0, 0) of 80 by 60 gives scales 2 and -2 and
    // offsets -20 and 100. The source's top, y 20, then lands on 60, the target's top.
    const float x = target.size.width / source.size.width, y = -target.size.height / source.size.height;
    return {x, 0, 0, y, target.left() - source.origin.x * x, target.top() - source.origin.y * y};
}

/// Puts an upright picture that is within a pixel or so of its own size exactly onto the pixels.
void snap(Affine& toPixels) {
    // A scale of 0.97 with an offset of 12.4 becomes 1 and 12, which avoids blur from sampling
    // between pixels. Rotated or clearly resized pictures stay as they are. Rounding the scale
    // keeps its sign, so a flipped picture stays flipped.
    constexpr float slack = 0.04f;
    if (std::abs(toPixels.b) + std::abs(toPixels.c) > 1e-4f || std::abs(std::abs(toPixels.a) - 1) > slack ||
        std::abs(std::abs(toPixels.d) - 1) > slack)
        return;
    toPixels = {std::round(toPixels.a), 0, 0, std::round(toPixels.d), std::round(toPixels.tx),
                std::round(toPixels.ty)};
}

GLint whole(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

} // namespace

bool GlRenderer::hasContext() {
    return glGetString(GL_VERSION) != nullptr;
}

void GlRenderer::beginFrame(Size pixels, const Rect& visible) {
    pixels_ = pixels;
    const float x = pixels.width / visible.size.width, y = pixels.height / visible.size.height;
    // With 1280 pixels for 640 visible units from x 20 on, the scale is 2 and the offset -40, so x
    // 100 falls on pixel 160.
    toPixels_ = {x, 0, 0, y, -visible.left() * x, -visible.bottom() * y};
    // This first box stays for the whole frame; the scissor test is on only while there are others
    // above it.
    clipRects_ = {{{}, pixels}};
    stencils_.clear();

    // Reads the scale from the transform, which must therefore be set by now.
    atlas_.beginFrame(pixelsPerUnit());
    batch_.beginFrame();
    glViewport(whole(origin_.x), whole(origin_.y), whole(pixels.width), whole(pixels.height));
    // Scissor and colour mask also limit glClear, so both are reset before it. Otherwise state
    // left from an earlier frame could leave old pixels standing.
    useClipRect();
    useStencils();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Point GlRenderer::toDevice(Point pixel) const {
    return {pixel.x * 2 / pixels_.width - 1, pixel.y * 2 / pixels_.height - 1};
}

void GlRenderer::drawImage(Texture& texture, const Rect& source, const Rect& target, const Affine& transform,
                           const Paint& paint) {
    // No alpha can exceed 1, so this threshold asks for the whole rectangle and needs no texture.
    if (isShapingStencil() && stencils_.back().alphaThreshold >= 1) {
        fillRect(target, transform, paint);
        return;
    }
    const Color color = premultiplied(paint);
    // Written as "not above zero" so that a NaN area is refused too. An empty source would make
    // `stretch` divide by zero.
    if (isInvisible(color) || !(areaOf(source) > 0))
        return;
    Affine toPixels = toPixels_ * transform * stretch(source, target);
    // Tested before the atlas is asked for a place, so a picture outside the clip box does not
    // claim one.
    const float pixelArea = areaOf(overlap(toPixels.apply(source), clipRects_.back()));
    if (!(pixelArea > 0))
        return;
    if (paint.snapToPixels)
        snap(toPixels);

    const TextureAtlas::Placement& placement = atlas_.place(texture);
    // Only the part with ink is drawn. The transform was built from the full source, so trimming
    // does not move the picture.
    const Rect inked = overlap(source, placement.ink);
    if (areaOf(inked) <= 0)
        return;
    std::array<TriangleBatch::Vertex, 4> vertices;
    std::ranges::transform(cornersOf(inked), vertices.begin(), [&](Point corner) {
        const Point uv{corner.x * placement.uvPerUnit.x, corner.y * placement.uvPerUnit.y};
        return TriangleBatch::Vertex{toDevice(toPixels.apply(corner)), placement.uvOrigin + uv, color};
    });
    batch_.addConvexPolygon(materialFor(placement, paint, pixelArea), vertices);
}

TriangleBatch::Material GlRenderer::materialFor(const TextureAtlas::Placement& placement, const Paint& paint,
                                                float pixelArea) const {
    if (isShapingStencil())
        return {Program::AlphaTest, placement.page, false, stencils_.back().alphaThreshold};
    // On a frame of 1000 by 500 pixels an opaque picture must cover more than 50000 of them to go
    // unblended. The paint must be opaque as well, which rules out additive paint.
    const bool covers = placement.isOpaque && pixelArea > unblendedShare * areaOf(clipRects_.front()) &&
                        premultiplied(paint).a == opaque;
    return {paint.program == ShaderProgram::TextureGray ? Program::GrayPicture : Program::Picture,
            placement.page, !covers};
}

void GlRenderer::fillPolygon(std::span<const Point> corners, const Affine& transform, const Paint& paint) {
    const Color color = premultiplied(paint);
    // Colour is not written while a stencil is shaped, so even a fully transparent polygon counts
    // there.
    if (isInvisible(color) && !isShapingStencil())
        return;
    const Affine toPixels = toPixels_ * transform;
    std::vector<TriangleBatch::Vertex> vertices;
    for (const Point corner : corners)
        vertices.push_back({toDevice(toPixels.apply(corner)), {}, color});
    batch_.addConvexPolygon({.program = Program::Solid, .blends = color.a < opaque}, vertices);
}

void GlRenderer::pushClipRect(const Rect& box) {
    // Triangles collected so far belong to the old box and must be drawn before it changes.
    batch_.flush();
    clipRects_.push_back(overlap(toPixels_.apply(box), clipRects_.back()));
    useClipRect();
}

void GlRenderer::popClipRect() {
    batch_.flush();
    clipRects_.pop_back();
    useClipRect();
}

void GlRenderer::useClipRect() {
    const Rect box{origin_ + clipRects_.back().origin, clipRects_.back().size};
    (clipRects_.size() > 1 ? glEnable : glDisable)(GL_SCISSOR_TEST);
    // The size comes from the rounded edges, so that neighbouring boxes meet without a gap. From
    // 0.4 to 10.6 gives 0 and 11, where rounding the width of 10.2 would give 10.
    glScissor(whole(box.left()), whole(box.bottom()), whole(box.right()) - whole(box.left()),
              whole(box.top()) - whole(box.bottom()));
}

void GlRenderer::beginStencil(float alphaThreshold, bool inverted) {
    batch_.flush();
    stencils_.push_back({alphaThreshold, inverted, true});
    // Sets the stencil mask to the new bit, which confines the clear below to it and leaves the
    // outer stencils intact. An inverted stencil starts with the bit set and its shapes clear it.
    useStencils();
    glClearStencil(inverted ? ~0 : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::applyStencil() {
    // The shapes must reach the stencil buffer before its writing ends.
    batch_.flush();
    stencils_.back().isBeingShaped = false;
    useStencils();
}

void GlRenderer::endStencil() {
    batch_.flush();
    stencils_.pop_back();
    useStencils();
}

/// A pixel shows where the bits of all open stencils are set.
void GlRenderer::useStencils() {
    // Two open stencils give 3: the inner one is shaped in bit 2, and pixels show where both bits
    // are set. The window asks for eight stencil bits, which bounds the nesting.
    const GLuint allBits = (1u << stencils_.size()) - 1;
    const bool shaping = isShapingStencil();
    (stencils_.empty() ? glDisable : glEnable)(GL_STENCIL_TEST);
    glColorMask(!shaping, !shaping, !shaping, !shaping);
    if (shaping) {
        glStencilMask(1u << (stencils_.size() - 1));
        // The test always passes here; its reference is only the value that GL_REPLACE writes
        // through the mask.
        glStencilFunc(GL_ALWAYS, stencils_.back().inverted ? 0 : static_cast<GLint>(allBits), allBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        glStencilFunc(GL_EQUAL, static_cast<GLint>(allBits), allBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void GlRenderer::reloadResources() {
    atlas_.abandon();
    batch_.abandon();
}

Image GlRenderer::readPixels() const {
    Image image(whole(pixels_.width), whole(pixels_.height));
    glReadPixels(whole(origin_.x), whole(origin_.y), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // GL delivers the bottom row first. With five rows, 0 swaps with 4 and 1 with 3, and the
    // middle one stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    for (Color& pixel : image.pixels)
        pixel.a = opaque;
    return image;
}

} // namespace engine
