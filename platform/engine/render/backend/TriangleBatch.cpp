/*
 * Turns convex polygons into plain triangles and draws them in runs that share a material.
 * addConvexPolygon appends to vertices_, and flush picks the GL program through useMaterial and
 * sends the whole array. A change of material flushes by itself, but the last run of a frame waits
 * for the caller's flush. beginFrame has to come first: it unbinds the array buffer, so that the
 * pointers given in flush are read as addresses in ordinary memory.
 */
#include "engine/render/backend/TriangleBatch.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

enum Attribute : GLuint { positionAttribute, uvAttribute, colorAttribute };

constexpr char vertexSource[] = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 texel;
varying vec4 tint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    texel = uv;
    tint = color;
})";

// Medium precision cannot address the pixels of a page, and is the slower one in software GL.
constexpr char fragmentHead[] = R"(
precision highp float;
uniform highp sampler2D picture;
uniform float threshold;
varying vec2 texel;
varying vec4 tint;
)";

/// In the order of `TriangleBatch::Program`.
constexpr std::array fragmentBodies{
    "gl_FragColor = tint;",
    "gl_FragColor = texture2D(picture, texel) * tint;",
    "vec4 color = texture2D(picture, texel) * tint;"
    "gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);",
    "gl_FragColor = texture2D(picture, texel) * tint;"
    "if (gl_FragColor.a <= threshold) discard;",
};

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives on until the program lets go of
    // it.
    glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER,
                 fmt::format("{}void main() {{ {} }}", fragmentHead, fragmentBody).c_str());
    // Locations are fixed at link time, so these must precede glLinkProgram. Every program gets
    // the same three, which lets beginFrame enable the arrays once for all of them.
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, uvAttribute, "uv");
    glBindAttribLocation(program, colorAttribute, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        log::fault("A shader program could not be built: {}", reason.data());
    }
    return program;
}

} // namespace

void TriangleBatch::beginFrame() {
    drawCalls_ = 0;
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    for (const GLuint attribute : {positionAttribute, uvAttribute, colorAttribute})
        glEnableVertexAttribArray(attribute);
}

void TriangleBatch::addConvexPolygon(const Material& material, std::span<const Vertex> corners) {
    if (material != material_) {
        // The gathered triangles belong to the old material and must be drawn before it is
        // overwritten.
        flush();
        material_ = material;
    }
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3. Fewer than
    // three corners add nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        vertices_.push_back(corners[0]);
        vertices_.push_back(corners[i - 1]);
        vertices_.push_back(corners[i]);
    }
}

void TriangleBatch::flush() {
    if (vertices_.empty())
        return;
    useMaterial();
    const Vertex& first = vertices_.front();
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    // Normalised, so that a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    // GL has read the vertices by the time glDrawArrays returns, so the array can be emptied and
    // used again.
    vertices_.clear();
    ++drawCalls_;
}

void TriangleBatch::useMaterial() {
    const auto index = static_cast<std::size_t>(material_.program);
    GLuint& program = programs_[index];
    // GL names no program 0, so 0 marks one that is still to be built, also after abandon.
    if (program == 0)
        program = buildProgram(fragmentBodies[index]);
    glUseProgram(program);
    if (material_.program == Program::AlphaTest)
        glUniform1f(glGetUniformLocation(program, "threshold"), material_.alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, material_.texture);
    (material_.blends ? glEnable : glDisable)(GL_BLEND);
}

} // namespace engine
