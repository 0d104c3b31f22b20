#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/backend/TextureAtlas.h"
#include "engine/render/backend/TriangleBatch.h"

namespace engine {

/// Draws with OpenGL ES 2 into the current context, which needs a stencil buffer. Its GL objects end with
/// that context.
class GlRenderer : public Renderer {
public:
    /// Whether a GL context is current on this thread.
    static bool hasContext();

    /// Moves the frame from the window's lower left corner; the rest of the window stays black.
    void setOrigin(Point pixel) { origin_ = pixel; }

    void beginFrame(Size pixels, const Rect& visible) override;
    void endFrame() override { batch_.flush(); }
    float pixelsPerUnit() const override { return toPixels_.a; }

    void drawImage(Texture& texture, const Rect& source, const Rect& target, const Affine& transform,
                   const Paint& paint) override;
    void fillPolygon(std::span<const Point> corners, const Affine& transform, const Paint& paint) override;

    void pushClipRect(const Rect& box) override;
    void popClipRect() override;
    void beginStencil(float alphaThreshold, bool inverted) override;
    void applyStencil() override;
    void endStencil() override;

    bool preload(Texture& texture) override { return atlas_.preload(texture); }
    void reloadResources() override;

    /// Of the last frame.
    int drawCalls() const { return batch_.drawCalls(); }
    /// The last frame, before it is presented.
    Image readPixels() const;

private:
    struct Stencil {
        float alphaThreshold;
        bool inverted;
        bool isBeingShaped;
    };

    bool isShapingStencil() const { return !stencils_.empty() && stencils_.back().isBeingShaped; }
    Point toDevice(Point pixel) const;
    TriangleBatch::Material materialFor(const TextureAtlas::Placement& placement, const Paint& paint,
                                        float pixelArea) const;
    void useClipRect();
    void useStencils();

    TextureAtlas atlas_;
    TriangleBatch batch_;
    Point origin_;
    Size pixels_;
    Affine toPixels_;
    std::vector<Rect> clipRects_;   ///< In pixels; the first is the whole frame.
    std::vector<Stencil> stencils_; ///< Each has the stencil buffer's bit of its index.
};

} // namespace engine
