#pragma once

#include "engine/render/Paint.h"
#include "support/EngineScene.h"

#include <string>
#include <vector>

namespace testing_support {

/// A running scene whose packaged data is the bake of tests/engine/content.
class BakedScene : public EngineScene {
protected:
    struct Drawn {
        engine::Rect box; ///< In design units.
        engine::Paint paint;
    };

    BakedScene();

    /// The pictures that the scene draws, back to front.
    std::vector<Drawn> draw();
    /// A baked file with one piece of its text replaced.
    static std::string altered(const std::string& file, const std::string& from, const std::string& to);
};

} // namespace testing_support

using testing_support::BakedScene;

#define EXPECT_AT(point, expectedX, expectedY, tolerance)                                                    \
    EXPECT_LT(engine::distance(point, {expectedX, expectedY}), tolerance) << (point).x << ", " << (point).y
