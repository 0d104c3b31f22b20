#pragma once

namespace engine {
class Sprite;
}

namespace tilewander::ShaderUtils {

/// Draws the sprite in grey, as for a locked pet or a prop that cannot be used.
void AddShaderGray(engine::Sprite* sprite);
void RemoveShaderGray(engine::Sprite* sprite);

} // namespace tilewander::ShaderUtils
