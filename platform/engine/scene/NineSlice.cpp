/*
 * Draws the current frame stretched over the content rectangle, or nothing when there is no frame.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"

namespace engine {

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (const SpriteFrame* frame = getDisplayFrame())
        renderer.drawNineSlice(*frame, capInsets_, getContentRect(), state.transform, paintFor(state));
}

} // namespace engine
