/*
 * Checks how pictures and sprite frames are loaded, measured, shared and purged, and how
 * rectangles are packed. The picture tests write small files into a search path of their own and
 * load them through the shared texture and frame caches, directly or by way of sprites. Faults are
 * counted per file, and weak references show when a texture has really gone.
 */
#include "engine/render/TextureCache.h"

#include "engine/action/Animate.h"
#include "engine/render/PictureFolder.h"
#include "engine/render/RectMath.h"
#include "engine/render/RectPacker.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineScene.h"
#include "support/FaultLog.h"

#include <random>

namespace engine {
namespace {

class Pictures : public EngineScene {
protected:
    Pictures() {
        // The two widths, 30 and 8, tell the pictures apart when the loads report back.
        folder.fill("a.png", 30, 20, {});
        folder.fill("b.png", 8, 8, {});
    }

    PictureFolder folder;
    TextureCache& textures = TextureCache::instance();
    SpriteFrameCache& frames = SpriteFrameCache::instance();
};

TEST_F(Pictures, BadFilesAreOneFaultEachAndGiveEmptySprites) {
    const std::string whole = files::read("a.png").value();
    folder.write("short.png", whole.substr(0, whole.size() - 5));
    // Byte 16 of a PNG is the highest byte of its width, so the header now claims more than two
    // billion pixels across.
    folder.write("huge.png", std::string(whole).replace(16, 1, "\x7f"));
    for (const char* name : {"missing.png", "short.png", "huge.png"}) {
        const ExpectFault fault(name);
        EXPECT_EQ(Sprite::create(name)->getContentSize(), Size{});
        // Asks for the same name by another route, which must not log a second fault.
        Sprite::createWithSpriteFrameName(name);
        EXPECT_EQ(fault.count(), 1);
    }

    // The rectangle has three numbers instead of four, so the sheet is a fault and its frame is
    // never registered.
    folder.writeSheet("a", "piece.png", "1 2 3");
    folder.write("list.plist", "<plist><array/></plist>");
    for (const char* name : {"missing.plist", "a.plist", "list.plist"}) {
        const ExpectFault fault(name);
        frames.addSpriteFramesWithFile(name);
        EXPECT_EQ(fault.count(), 1);
    }
    EXPECT_EQ(frames.getSpriteFrame("piece.png"), nullptr);
}

TEST_F(Pictures, APictureMeasuresByTheDensityItGives) {
    // The file holds 90 by 60 pixels, yet at three pixels per unit it still measures 30 by 20.
    folder.fill("dense.png", 30, 20, {}, 3);
    EXPECT_EQ(textures.addImage("dense.png")->getContentSize(), (Size{30, 20}));

    // A chunk that does not give pixels per unit leaves the usual density.
    const std::string usual = files::read("a.png").value();
    // The first gives its density per metre, the others one of 0 and one of 1000. Their pixels are
    // those of a.png, so they must measure the same as it does.
    const struct {
        const char* name;
        std::string bytes;
    } others[]{
        {"metres.png", PictureFolder::withDensity(usual, 3, 1)},
        {"none.png", PictureFolder::withDensity(usual, 0)},
        {"absurd.png", PictureFolder::withDensity(usual, 1000)},
    };
    for (const auto& [name, bytes] : others) {
        folder.write(name, bytes);
        EXPECT_EQ(textures.addImage(name)->getContentSize(), (Size{30, 20})) << name;
    }
}

TEST_F(Pictures, AsyncLoadsCompleteInOrderAndSpareARequesterThatIsGone) {
    const ExpectFault fault("missing.png");
    std::vector<float> widths;
    const auto note = [&](Texture* texture) {
        widths.push_back(texture ? texture->getContentSize().width : -1);
    };
    textures.addImageAsync("a.png", scene, note);
    // The pool alone holds this requester. The drain below destroys it, so its callback never runs
    // and no width of 8 comes from here.
    textures.addImageAsync("b.png", Node::create(), note);
    textures.addImageAsync("missing.png", scene, note);
    autorelease::drain();
    // No callback runs before the director has stepped, not even for the picture asked for first.
    EXPECT_TRUE(widths.empty());

    run(frame);
    textures.addImageAsync("b.png", scene, note);
    // The 8 comes from the last request, which is answered at once because b.png is already
    // loaded. The missing picture passed null and gave -1.
    EXPECT_EQ(widths, (std::vector<float>{30, -1, 8}));
}

TEST_F(Pictures, PurgingSparesLiveUsersAndFramesComeBack) {
    folder.writeSheet("a", "piece.png", "2 4 10 6");
    frames.addSpriteFramesWithFile("a.plist");
    auto* sprite = add<Sprite>(SpriteFrame::named("piece.png"));
    const Weak<Texture> texture = sprite->getTexture();
    const auto purge = [&] {
        run(frame);
        frames.removeUnusedSpriteFrames();
        textures.removeUnusedTextures();
    };

    frames.removeSpriteFramesFromFile("a.plist");
    purge();
    // The sheet's frames were withdrawn, but the sprite still shows the texture, so the purge must
    // leave it.
    EXPECT_TRUE(textures.contains("a.png"));
    sprite->removeFromParent();
    purge();
    EXPECT_FALSE(texture);
    // Asking by name brings the frame back with its old rectangle, although the sheet was removed
    // and its texture is gone.
    EXPECT_EQ(frames.getSpriteFrame("piece.png")->getRect(), (Rect{{2, 4}, {10, 6}}));
}

TEST_F(Pictures, AnimateShowsEachFrameForItsTime) {
    auto* sprite = add<Sprite>();
    sprite->runAction(animate({SpriteFrame::named("a.png"), nullptr, SpriteFrame::named("b.png")}, 0.2f));
    // The looks fall at 0.1, 0.3, 0.5 and 0.7 seconds. The null frame keeps a.png up for its own
    // 0.2 seconds, and the last look, after the end at 0.6, still finds b.png.
    for (const char* expected : {"a.png", "a.png", "b.png", "b.png"}) {
        run(0.1f);
        EXPECT_EQ(sprite->getPictureName(), expected);
        run(0.1f);
    }
}

TEST(RectPacker, NeverOverlapsAndGetsAllItsRoomBack) {
    RectPacker packer({0, 0, 256, 256});
    // A fixed seed makes each run ask for the same sequence of boxes.
    std::mt19937 random(1);
    std::vector<RectPacker::Box> held;
    const auto rectOf = [](const RectPacker::Box& box) {
        return Rect{{1.f * box.x, 1.f * box.y}, {1.f * box.width, 1.f * box.height}};
    };
    for (int i = 0; i < 2000; ++i) {
        if (const auto box = packer.allocate(1 + random() % 50, 1 + random() % 50)) {
            // A box that reached beyond the area would be larger than its overlap with it.
            ASSERT_EQ(overlap(rectOf(*box), {{}, {256, 256}}), rectOf(*box));
            for (const auto& other : held)
                ASSERT_EQ(areaOf(overlap(rectOf(*box), rectOf(other))), 0);
            held.push_back(*box);
        } else {
            // With no room left, a random box is given back, which leaves scattered gaps for later
            // requests. The modulo needs at least one held box, and a box of at most 50 by 50 fits
            // an empty area of 256.
            const auto victim = held.begin() + random() % held.size();
            packer.release(*victim);
            held.erase(victim);
        }
    }
    for (const auto& box : held)
        packer.release(box);
    // This succeeds only if the released pieces have joined up into one free area again.
    EXPECT_TRUE(packer.allocate(256, 256));
}

} // namespace
} // namespace engine
