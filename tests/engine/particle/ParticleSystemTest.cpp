/*
 * Runs particle systems from plist files on a baked scene and checks the sprites they draw and the
 * moment they remove themselves. The systems are started with automatic removal and watched
 * through weak references, which turn null once a system is gone.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/BakedScene.h"
#include "engine/storage/Files.h"
#include "support/FaultLog.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

class ParticleSystemTest : public BakedScene {
protected:
    Weak<ParticleSystem> start(std::string_view file) {
        ParticleSystem* system = ParticleSystem::create(file);
        system->setAutoRemoveOnFinish(true);
        scene->addChild(system);
        return system;
    }
};

TEST_F(ParticleSystemTest, ABurstFliesGrowsFadesAndRemovesItself) {
    const auto burst = start("burst.plist");
    burst->setPosition({100, 200});
    burst->setBlendAdditive(true);
    run(0.5f);
    const auto drawn = draw();
    ASSERT_EQ(drawn.size(), 5);
    EXPECT_AT(drawn[0].box.centre(), 100, 225, 1.5);
    EXPECT_NEAR(drawn[0].box.size.width, 20, 0.1);
    EXPECT_NEAR(drawn[0].paint.opacity, 0.5, 0.01);
    EXPECT_EQ(drawn[0].paint.color, (Color{255, 0, 0}));
    EXPECT_EQ(drawn[0].paint.blend, BlendMode::Additive);
    run(0.6f);
    EXPECT_EQ(burst, nullptr);
}

TEST_F(ParticleSystemTest, AStreamTrailsOrFollowsItsEmitterUntilItEnds) {
    // Both streams start at x 0 and move to 300. The trail's oldest particle stays where it was
    // emitted, while the halo's particles move along with the emitter.
    for (const auto& [file, oldestX] : {std::pair{"trail.plist", 0.f}, {"halo.plist", 300.f}}) {
        const auto stream = start(file);
        run(0.45f);
        EXPECT_EQ(draw().size(), 5);
        // One huge step must not leave a flood of particles behind: the count below is still about
        // ten.
        director.step(600);
        run(2);
        stream->setPositionX(300);
        run(0.25f);
        const auto drawn = draw();
        EXPECT_NEAR(drawn.size(), 10, 1);
        EXPECT_AT(drawn.front().box.centre(), oldestX, 0, 0.1);
        EXPECT_AT(drawn.back().box.centre(), 300, 0, 0.1);
        stream->stopSystem();
        run(0.5f);
        // Stopping ends the emission only; the system stays until its last particles have died,
        // between 0.5 and 1.1 seconds later.
        EXPECT_NE(stream, nullptr);
        run(0.6f);
        EXPECT_EQ(stream, nullptr);
    }
    const auto brief = start("trail.plist");
    brief->setDuration(0.5f);
    run(1.6f);
    EXPECT_EQ(brief, nullptr);
}

TEST_F(ParticleSystemTest, AMissingOrMalformedFileIsLoggedOnceAndFinishes) {
    const TemporaryFolder folder;
    files::addSearchPath(folder.path().string());
    // The altered copies ask for two billion particles, put a word where a number belongs, and
    // lose a closing tag.
    folder.write("crowd.plist", altered("burst.plist", "<integer>5<", "<integer>2000000000<"));
    folder.write("pale.plist", altered("burst.plist", "1.000 0.000", "red"));
    folder.write("cut.plist", altered("burst.plist", "</dict>", ""));
    for (const char* file : {"absent.plist", "puppet0.plist", "crowd.plist", "pale.plist", "cut.plist"}) {
        const ExpectFault fault(file);
        // The first of two starts is there to show that a repeated request adds no second fault.
        start(file);
        const auto system = start(file);
        run(0.1f);
        EXPECT_EQ(system, nullptr) << file;
        EXPECT_EQ(fault.count(), 1) << file;
    }
}

} // namespace
} // namespace engine
