/*
 * Takes each call of the renderer interface and keeps no state, so callers can draw as usual when
 * there is no GL context.
 */
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws nothing and decodes nothing, so that the game runs without GL.
class SilentRenderer : public Renderer {
public:
    void beginFrame(Size, const Rect&) override {}
    void endFrame() override {}
    float pixelsPerUnit() const override { return 0; }
    void drawImage(Texture&, const Rect&, const Rect&, const Affine&, const Paint&) override {}
    void fillPolygon(std::span<const Point>, const Affine&, const Paint&) override {}
    void pushClipRect(const Rect&) override {}
    void popClipRect() override {}
    void beginStencil(float, bool) override {}
    void applyStencil() override {}
    void endStencil() override {}
    // The answer is true because nothing is left to decode; false would keep the texture cache's
    // delivery asking again frame after frame.
    bool preload(Texture&) override { return true; }
    void reloadResources() override {}
};

} // namespace engine
