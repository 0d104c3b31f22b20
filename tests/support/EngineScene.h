#pragma once

#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testing_support {

/// A fixture with an empty running scene of the design's size and a stepped clock.
class EngineScene : public testing::Test {
protected:
    static constexpr float frame = 1.f / 60;

    EngineScene() {
        director.setFrameSize({640, 960});
        scene = engine::Scene::create();
        director.replaceScene(scene);
        director.step(0);
    }

    void run(float seconds) {
        for (long i = std::lround(seconds / frame); i > 0; --i)
            director.step(frame);
    }

    /// A new node on the scene.
    template <class T = engine::Node, class... Args>
    T* add(Args&&... args) {
        T* node = engine::make<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = nullptr;
};

} // namespace testing_support

using testing_support::EngineScene;
