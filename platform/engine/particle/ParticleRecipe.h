#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class SpriteFrame;

/// What a particle file holds; see docs/formats/particles.md.
struct ParticleRecipe {
    /// Each particle draws its value from mean - variance to mean + variance.
    struct Range {
        float mean = 0;
        float variance = 0;

        Range operator*(float factor) const { return {mean * factor, variance * factor}; }
    };
    /// Red, green, blue and alpha, from 0 to 1.
    using Tint = std::array<float, 4>;

    /// Each file is read once. A missing or malformed one is a logged fault and gives no particles.
    static const ParticleRecipe& named(std::string_view file);

    Ref<SpriteFrame> picture;
    int count = 0;
    float duration = 0; ///< 0 is one burst; below 0 it emits for ever.
    Range life;
    Size area;
    Range radius;
    Range angle;
    Range speed;
    Point gravity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    float drag = 0;
    Range startSize;
    std::optional<Range> endSize;
    Range rotation;
    Range spin;
    std::vector<Tint> startColors;
    std::vector<Tint> endColors;
    float fadeIn = 0;
    float fadeOut = 0;
    bool aligned = false;
    bool additive = false;
    bool followsEmitter = false;
};

} // namespace engine
