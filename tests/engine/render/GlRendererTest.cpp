/*
 * Draws small scenes with real GL and compares single pixels with colours worked out by hand. Most
 * tests place painted pictures on a stage of 100 by 100 units, where y points up, and change one
 * property between two looks. Blending, clipping, slicing, batching, the loss of the GL context
 * and damaged files are covered.
 */
#include "engine/render/PixelScene.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/ShapeNode.h"
#include "engine/text/GlyphLabel.h"
#include "support/FaultLog.h"

#include <thread>

namespace engine {
namespace {

class Pixels : public PixelScene {
protected:
    /// 20 by 20: red and green above, blue and white below.
    Pixels() {
        // The painter's y runs down from the top, unlike the y of the scene.
        pictures.paint("quarters.png", 20, 20, [](int x, int y) {
            return y < 10 ? (x < 10 ? red : green) : (x < 10 ? blue : white);
        });
    }

    ShapeNode* square(Rect rect) {
        auto* shape = ShapeNode::create();
        shape->drawRect(rect, black);
        return shape;
    }
};

TEST_F(Pixels, BlendTintAndGrey) {
    pictures.fill("half.png", 10, 10, {200, 100, 0, 128});
    scene->addChild(ColorLayer::create({0, 100, 200}));
    Sprite* sprite = place(Sprite::create("half.png"), {50, 50});
    // The picture is half opaque, so each channel is the mean of picture and background: 200 and
    // 0, 100 and 100, 0 and 200 all give 100.
    EXPECT_TRUE(shows({50, 50}, {100, 100, 100}));

    sprite->setBlendMode(BlendMode::Additive);
    // Additive blending keeps the whole background and adds half the picture: 0 + 100, 100 + 50,
    // 200 + 0.
    EXPECT_TRUE(shows({50, 50}, {100, 150, 200}));
    sprite->setOpacity(128);
    sprite->setColor(red);
    // Opacity halves the share again to a quarter, and the red tint removes the green: 200 / 4 =
    // 50 is added to red alone.
    EXPECT_TRUE(shows({50, 50}, {50, 100, 200}));

    Sprite* grey = place(Sprite::create("half.png"), {20, 20});
    grey->setShaderProgram(shader::programForKey("ShaderPositionTextureGray"));
    // The grey of (200, 100, 0) is about 0.299 * 200 + 0.587 * 100 = 118. Half of it, 59, is added
    // to half the background: 0, 50 and 100.
    EXPECT_TRUE(shows({20, 20}, {59, 109, 159}));
}

TEST_F(Pixels, ALargeOpaquePictureStillFades) {
    pictures.fill("wall.png", 100, 100, red);
    scene->addChild(ColorLayer::create(blue));
    Sprite* wall = place(Sprite::create("wall.png"), {50, 50});
    EXPECT_TRUE(shows({0, 0}, red));
    wall->setOpacity(128);
    // The picture has no transparency of its own, yet the node's opacity must let the blue
    // through: 128 parts of red leave 127 of blue.
    EXPECT_TRUE(shows({99, 99}, {128, 0, 127}));
}

TEST_F(Pixels, OpacityCascadesOnlyWhereANodeAsksForIt) {
    pictures.fill("wall.png", 100, 100, red);
    scene->addChild(ColorLayer::create(blue));
    Node* faded = place(Node::create(), {0, 0});
    faded->setOpacity(128);
    place(Sprite::create("wall.png"), {50, 50}, faded);
    // The parent's opacity of 128 does not reach the child until the parent is told to cascade it.
    EXPECT_TRUE(shows({50, 50}, red));
    faded->setCascadeOpacity(true);
    EXPECT_TRUE(shows({50, 50}, {128, 0, 127}));
}

TEST_F(Pixels, PicturesStandUprightAndFlip) {
    Sprite* sprite = place(Sprite::create("quarters.png"), {50, 50});
    // Centred on 50, the picture covers 40 up to 60 both ways, so this is its top left pixel and x
    // 39 lies just outside.
    EXPECT_TRUE(shows({40, 59}, red));
    EXPECT_TRUE(shows({39, 59}, black));
    sprite->setFlipX(true);
    EXPECT_TRUE(shows({45, 55}, green));
    sprite->setFlipY(true);
    // With both flips on, the upper left quarter shows what was at the lower right.
    EXPECT_TRUE(shows({45, 55}, white));
}

TEST_F(Pixels, ADensePictureDrawsAtItsSizeWithAllItsInk) {
    // Clear on the left, so that the picture is cut to its ink.
    pictures.paint(
        "dense.png", 20, 10, [](int x, int) { return x < 10 ? clear : red; }, 3);
    place(Sprite::create("dense.png"), {50, 50});
    // The whole picture covers x 40 to 60 and y 45 to 55, with ink from x 50 on. Cutting away the
    // clear half must neither shift nor stretch the ink, so 49 stays black.
    EXPECT_TRUE(shows({51, 50}, red));
    EXPECT_TRUE(shows({59, 54}, red));
    EXPECT_TRUE(shows({61, 50}, black));
    EXPECT_TRUE(shows({49, 50}, black));
}

TEST_F(Pixels, SlicesBarsAndGlyphStripsCutTheirPicture) {
    // The slice keeps 12 units at the left and top and 4 at the right and bottom, and stretches
    // the middle 4 over the remaining 44. It covers x 0 to 60 and y 40 to 100.
    place(NineSlice::create("quarters.png", {{12, 12}, {4, 4}}), {30, 70})->setContentSize({60, 60});
    EXPECT_TRUE(shows({8, 92}, red));
    // 14 units in is just past the fixed edge, at picture column 12.2, hence green. Plain scaling
    // by three would show column 4.7, which is red.
    EXPECT_TRUE(shows({14, 92}, green));
    EXPECT_TRUE(shows({8, 86}, blue));
    EXPECT_TRUE(shows({59, 40}, white));

    place(ProgressBar::create("quarters.png"), {10, 10})->setPercentage(75);
    // At 75 percent, 15 of the bar's 20 units are drawn, so 13 is inside and 16 is not.
    EXPECT_TRUE(shows({13, 15}, green));
    EXPECT_TRUE(shows({16, 15}, black));

    // The strip holds one glyph in 10 units: "0" is the left half, "1" the right. The "x" has no
    // glyph but still takes its width, so the "0" starts at 70.
    place(GlyphLabel::create("1x0", "quarters.png", {10, 20}), {50, 0});
    EXPECT_TRUE(shows({55, 15}, green));
    EXPECT_TRUE(shows({65, 15}, black));
    EXPECT_TRUE(shows({75, 15}, red));
}

TEST_F(Pixels, AnInvertedStencilCutsHolesByItsThreshold) {
    pictures.paint("hole.png", 60, 20, [](int x, int) {
        return x < 20 ? white : x < 40 ? Color{.a = 128} : clear;
    });
    // The stencil is centred on the clipper and covers x 20 to 80: opaque up to 40, half opaque up
    // to 60, then clear.
    auto* clipper = place(ClippingNode::create(Sprite::create("hole.png")), {50, 50});
    place(ColorLayer::create(red), {-50, -50}, clipper);
    clipper->setInverted(true);

    // Inverted, the stencil cuts where its alpha passes the threshold. Half opacity fails 0.9 but
    // passes 0.1, and at 1 alpha is ignored, so the whole rectangle cuts.
    for (const auto& [threshold, holeEnd] : {std::pair{0.9f, 40.f}, {0.1f, 60.f}, {1.f, 80.f}}) {
        clipper->setAlphaThreshold(threshold);
        EXPECT_TRUE(shows({holeEnd - 3, 50}, black)) << threshold;
        EXPECT_TRUE(shows({holeEnd + 3, 50}, red)) << threshold;
    }
}

TEST_F(Pixels, ClipsNestAndEnd) {
    struct LowerHalf : Node {
        void visit(Renderer& renderer, const DrawState& parent) override {
            renderer.pushClipRect({{}, {100, 50}});
            Node::visit(renderer, parent);
            renderer.popClipRect();
        }
    };
    // Three clips overlap: y below 50, x below 60, and x from 40. Red is left with x 40 to 60 in
    // the lower half.
    auto* outer = place(ClippingNode::create(square({{0, 0}, {60, 100}})), {}, add<LowerHalf>());
    auto* inner = place(ClippingNode::create(square({{40, 0}, {60, 100}})), {}, outer);
    inner->addChild(ColorLayer::create(red));
    outer->addChild(ColorLayer::create(green, {100, 10}));
    place(ColorLayer::create(blue, {10, 10}), {90, 90});

    EXPECT_TRUE(shows({50, 30}, red));
    for (const Point outside : {Point{30, 30}, {70, 30}, {50, 70}, {70, 5}})
        EXPECT_TRUE(shows(outside, black)) << outside.x << ", " << outside.y;
    // Green is a child of the outer clipper, drawn after the inner one, so it shows that the inner
    // clip has ended. Blue shows the same for the remaining two.
    EXPECT_TRUE(shows({30, 5}, green));
    EXPECT_TRUE(shows({95, 95}, blue));
}

TEST_F(Pixels, PicturesOutliveTheCacheTheContextAndAResize) {
    place(Sprite::create("quarters.png"), {50, 50});
    EXPECT_TRUE(shows({45, 55}, red));
    // The sprite goes on using its texture after the cache has let go of it.
    TextureCache::instance().removeTextureForKey("quarters.png");

    view.window.recreateContext();
    // A new context has lost the uploaded textures, so they must be loaded again before the next
    // frame.
    view.renderer.reloadResources();
    EXPECT_TRUE(shows({45, 55}, red));

    director.setFrameSize({200, 200});
    EXPECT_TRUE(shows({55, 55}, green));
}

TEST_F(Pixels, ManyPicturesTakeOneCallAndDoNotBleed) {
    for (int i = 0; i < 25; ++i) {
        const std::string name = std::to_string(i) + ".png";
        pictures.fill(name, 4, 4, i % 2 ? red : blue);
        // Scaled to 20 units, the tiles touch in a grid of five by five. The integer division i /
        // 5 gives the row.
        Sprite* sprite = place(Sprite::create(name), Point{10, 10} + Point{i % 5 * 20.f, i / 5 * 20.f});
        sprite->setScale(5);
        sprite->setBlendMode(i % 3 ? BlendMode::Normal : BlendMode::Additive);
    }
    // This sprite lies wholly off the left edge, at x -60 to -40. Its other shader would break the
    // batch if it were drawn.
    place(Sprite::create("quarters.png"), {-50, 50})->setShaderProgram(ShaderProgram::TextureGray);

    // These neighbouring pixels belong to tiles 0 and 1; a colour leaking over the edge would show
    // here.
    EXPECT_TRUE(shows({19, 19}, blue));
    EXPECT_TRUE(shows({20, 19}, red));
    EXPECT_EQ(view.renderer.drawCalls(), 1);
}

TEST_F(Pixels, TheLoaderThreadCompletesAndADamagedPictureIsOneFault) {
    std::string bytes = files::read("quarters.png").value();
    // The overwritten bytes lie after the PNG signature and header chunk, which end at byte 33, so
    // the picture's size stays readable while its data is spoilt.
    pictures.write("damaged.png", bytes.replace(45, 20, 20, '?'));
    view.capture();
    Sprite* sprite = nullptr;
    TextureCache::instance().addImageAsync("damaged.png", scene, [&](Texture* texture) {
        sprite = place(Sprite::createWithTexture(texture), {50, 50});
    });
    // The callback arrives while the director steps, so the loop keeps stepping until it has
    // placed the sprite.
    while (!sprite) {
        director.step(frame);
        std::this_thread::yield();
    }

    const ExpectFault fault("damaged.png");
    EXPECT_TRUE(shows({45, 55}, black));
    // A second frame shows that the fault is not logged again for every draw.
    view.capture();
    EXPECT_EQ(fault.count(), 1);
}

} // namespace
} // namespace engine
