#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// Gathers triangles and sends them to GL in as few calls as their materials allow.
class TriangleBatch {
public:
    enum class Program { Solid, Picture, GrayPicture, AlphaTest };

    /// What triangles must agree in to be drawn together.
    struct Material {
        Program program = Program::Solid;
        unsigned texture = 0;
        bool blends = true;
        float alphaThreshold = 0;

        bool operator==(const Material&) const = default;
    };
    struct Vertex {
        Point position; ///< -1 to 1 across the frame.
        Point uv;
        Color color; ///< Premultiplied; with an alpha of 0 it is purely added.
    };

    /// Sets the GL state that the batch relies on, and restarts the count of calls.
    void beginFrame();
    void addConvexPolygon(const Material& material, std::span<const Vertex> corners);
    void flush();
    int drawCalls() const { return drawCalls_; }
    /// Forgets the programs without touching GL, as after a lost context.
    void abandon() { programs_ = {}; }

private:
    void useMaterial();

    std::array<unsigned, 4> programs_{}; ///< Each is built at its first use.
    Material material_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

} // namespace engine
