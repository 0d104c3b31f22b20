/*
 * Maps a shader key to its program, with the colour program as the answer for everything but the
 * gray key.
 */
#include "engine/render/Paint.h"

#include "engine/base/Log.h"

namespace engine {

ShaderProgram shader::programForKey(std::string_view key) {
    if (key == positionTextureGray)
        return ShaderProgram::TextureGray;
    if (key != positionTextureColor)
        log::fault("There is no shader program \"{}\"", key);
    return ShaderProgram::TextureColor;
}

} // namespace engine
