/*
 * Gives a test a scene of 100 by 100 units, an offscreen GL view and a folder for painted
 * pictures. A test places nodes, then asks whether a point shows a colour, which draws a fresh
 * frame and reads one pixel back.
 */
#pragma once

#include "engine/render/PictureFolder.h"
#include "engine/scene/Sprite.h"
#include "playtest/OffscreenView.h"
#include "support/EngineScene.h"

namespace testing_support {

/// A scene of 100 by 100 units that real GL draws.
class PixelScene : public EngineScene {
protected:
    // White relies on the default colour being opaque white.
    static constexpr engine::Color black{0, 0, 0}, white{}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255},
        clear{0, 0, 0, 0};

    PixelScene() {
        director.setFrameSize({100, 100});
        director.setDesignResolution({100, 100});
        engine::Renderer::setCurrent(&view.renderer);
    }
    // The destructor body runs before the members are destroyed, so the current renderer is
    // cleared while the view still exists.
    ~PixelScene() override { engine::Renderer::setCurrent(nullptr); }

    // Without a parent the node goes into the scene. It is returned with its own type, so that
    // calls can be chained.
    template <class T>
    T* place(T* node, engine::Point position, engine::Node* parent = nullptr) {
        node->setPosition(position);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    /// Draws a frame and compares the pixel at a point of the design.
    testing::AssertionResult shows(engine::Point point, engine::Color expected) {
        const engine::Image image = view.capture();
        const engine::Point pixel = point * director.getPixelsPerUnit();
        // Image rows count down from the top while design y points up: in an image 100 rows high,
        // y 59 is row 40.
        const engine::Color seen =
            image.at(static_cast<int>(pixel.x), image.height - 1 - static_cast<int>(pixel.y));
        // Allows for rounding in the blending.
        const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
        if (near(seen.r, expected.r) && near(seen.g, expected.g) && near(seen.b, expected.b))
            return testing::AssertionSuccess();
        // The unary plus prints the channels as numbers rather than characters.
        return testing::AssertionFailure() << "it shows " << +seen.r << ", " << +seen.g << ", " << +seen.b;
    }

    PictureFolder pictures;
    playtest::OffscreenView view{{200, 200}};
};

} // namespace testing_support

using testing_support::PixelScene;
