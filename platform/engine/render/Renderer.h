#pragma once

#include "engine/render/Paint.h"

#include <span>

namespace engine {

class SpriteFrame;
class Texture;

/// What nodes draw with. Transforms lead to design units; later calls draw over earlier ones.
class Renderer {
public:
    /// The renderer of the host; the silent one until a host sets another.
    static Renderer& current();
    /// Null puts the silent one back.
    static void setCurrent(Renderer* renderer);

    virtual ~Renderer() = default;

    /// Draws the director's scene and its fade as one frame.
    void renderFrame();

    /// Starts a black frame of `pixels` that shows the `visible` part of the design.
    virtual void beginFrame(Size pixels, const Rect& visible) = 0;
    virtual void endFrame() = 0;
    /// Window pixels to a design unit in this frame; 0 when nothing is really drawn.
    virtual float pixelsPerUnit() const = 0;

    /// Stretches `source` (design units from the texture's top left) over `target`. A negative width or
    /// height of the target flips the picture.
    virtual void drawImage(Texture& texture, const Rect& source, const Rect& target, const Affine& transform,
                           const Paint& paint) = 0;
    void drawFrame(const SpriteFrame& frame, const Rect& target, const Affine& transform, const Paint& paint);
    /// Keeps the frame's corners unstretched. `capInsets` is its middle part, counted from its top left;
    /// an empty one stands for the middle third.
    void drawNineSlice(const SpriteFrame& frame, Rect capInsets, const Rect& target, const Affine& transform,
                       const Paint& paint);
    /// The polygon must be convex.
    virtual void fillPolygon(std::span<const Point> corners, const Affine& transform, const Paint& paint) = 0;
    void fillRect(const Rect& rect, const Affine& transform, const Paint& paint);

    /// Limits drawing to an upright box in design units, within any outer one, until it is popped.
    virtual void pushClipRect(const Rect& box) = 0;
    virtual void popClipRect() = 0;
    /// What is drawn next is not shown but shapes a stencil: a picture counts where its alpha is above
    /// the threshold, or with its whole rectangle when the threshold is 1.
    virtual void beginStencil(float alphaThreshold, bool inverted) = 0;
    /// What is drawn next shows only inside the stencil, or only outside an inverted one.
    virtual void applyStencil() = 0;
    virtual void endStencil() = 0;

    /// Starts decoding the texture in the background. True once drawing it would not have to wait.
    virtual bool preload(Texture& texture) = 0;
    /// After a lost context: forgets all GL state, and rebuilds programs and textures as they are needed.
    virtual void reloadResources() = 0;
};

} // namespace engine
