#pragma once

#include "engine/base/Geometry.h"

#include <string_view>

namespace engine {

enum class BlendMode { Normal, Additive };

enum class ShaderProgram { TextureColor, TextureGray };

/// The keys under which the shader programs are registered.
namespace shader {
constexpr std::string_view positionTextureColor = "ShaderPositionTextureColor";
constexpr std::string_view positionTextureGray = "ShaderPositionTextureGray";

/// An unknown key is a logged fault and gives the colour program.
ShaderProgram programForKey(std::string_view key);
} // namespace shader

/// A node's colour as paint: its alpha does not count.
constexpr Color tintOf(Color color) {
    return {color.r, color.g, color.b};
}

/// How a picture or a shape is laid over what is already drawn.
struct Paint {
    Color color;       ///< Multiplies the picture, alpha included.
    float opacity = 1; ///< 0 to 1; multiplies the colour's alpha.
    BlendMode blend = BlendMode::Normal;
    ShaderProgram program = ShaderProgram::TextureColor;
    bool snapToPixels = false; ///< Keeps a picture that was made for the window's pixels sharp.
};

} // namespace engine
