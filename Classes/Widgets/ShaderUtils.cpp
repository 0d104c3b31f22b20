/*
 * Swaps a sprite between the grey and the plain colour shader program; removing grey sets the
 * colour program, whatever was there before.
 */
#include "Widgets/ShaderUtils.h"

#include "engine/scene/Sprite.h"

namespace tilewander::ShaderUtils {

void AddShaderGray(engine::Sprite* sprite) {
    sprite->setShaderProgram(engine::ShaderProgram::TextureGray);
}

void RemoveShaderGray(engine::Sprite* sprite) {
    sprite->setShaderProgram(engine::ShaderProgram::TextureColor);
}

} // namespace tilewander::ShaderUtils
