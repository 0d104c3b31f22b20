/*
 * Plays baked armatures in a test scene and checks the pictures they draw and the events they
 * report. The fixture's play method starts a movement and records frame and movement events as
 * text in one list, and a test may attach a reaction to an event to change the armature from
 * inside its handler. Time is advanced in single long steps or in frames, since the results must
 * not depend on the step size.
 */
#include "engine/armature/Armature.h"

#include "engine/BakedScene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "support/FaultLog.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArmatureTest : public BakedScene {
protected:
    /// The puppet's parts in drawing order.
    enum Part { Arm, Body, Eye };

    // The handlers are attached after the movement begins, yet tests still see its start, because
    // that event is delivered in a later step and not by the call itself.
    Armature* play(std::string_view name, std::string_view movement) {
        auto* armature = add<Armature>(name);
        armature->play(movement);
        armature->setFrameHandler([this](Armature& self, const std::string& event) { note(self, event); });
        armature->setMovementHandler([this](Armature& self, MovementEvent event, const std::string& played) {
            // Indexed by the value of MovementEvent, so the order of the words has to follow the
            // order of the enum.
            constexpr std::array verbs{" starts", " ends", " loops"};
            note(self, played + verbs[static_cast<std::size_t>(event)]);
        });
        return armature;
    }

    // Records the event before reacting, as a reaction may remove the armature. Looking first with
    // contains keeps operator[] from adding an empty function, which would throw when called.
    void note(Armature& armature, const std::string& event) {
        events.push_back(event);
        if (reactions.contains(event))
            reactions[event](armature);
    }

    // Empties the list as it returns it, so the next check sees only newer events.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::map<std::string, std::function<void(Armature&)>> reactions;
};

TEST_F(ArmatureTest, DrawsItsPartsInPlaceAndMovesThemWithTheirParents) {
    Armature* puppet = play("puppet", "wave");
    auto drawn = draw();
    ASSERT_EQ(drawn.size(), 3);
    EXPECT_AT(drawn[Arm].box.centre(), 40, 0, 0.1);
    EXPECT_AT(drawn[Body].box.centre(), 0, -10, 0.1);
    EXPECT_EQ(drawn[Eye].box.size, (Size{10, 10}));
    EXPECT_EQ(drawn[Eye].paint.blend, BlendMode::Additive);

    // An opacity of 102 out of 255 is 0.4, and it multiplies the 0.75 that the arm has of its own
    // at this point.
    puppet->setOpacity(102);
    director.step(0.5f);
    drawn = draw();
    EXPECT_AT(drawn[Arm].box.centre(), 20, 0, 0.1); // Lifted by 20, and turned clockwise to hang down.
    EXPECT_NEAR(drawn[Arm].paint.opacity, 0.75 * 0.4, 0.01);
    EXPECT_EQ(drawn[Eye].box.size, (Size{10, 4}));
}

TEST_F(ArmatureTest, ABlendingMovementEasesOutOfThePoseThatItInterrupts) {
    Armature* puppet = play("puppet", "wave");
    director.step(0.5f);
    puppet->play("settle");
    // The first height is the pose at the moment of interruption. It passes the middle after 0.1
    // seconds, arrives after 0.2 and then stays.
    for (const float height : {10.f, 0.f, -10.f, -10.f}) {
        EXPECT_AT(draw()[Body].box.centre(), 0, height, 0.1);
        director.step(0.1f);
    }
}

TEST_F(ArmatureTest, AnchorsByItsStatedBoxAndPlacesChildrenByItsOrigin) {
    Armature* puppet = play("puppet", "idle");
    EXPECT_EQ(puppet->getBoundingBox(), (Rect{{-20, -50}, {80, 80}}));

    // The box runs from (-20, -50) over 80 by 80, so its centre is (20, -10). Anchoring there
    // moves the origin to (-20, 10), which is where the children have to appear.
    puppet->setAnchorPoint(centred);
    puppet->addChild(Sprite::create("burst.png"), 0);
    puppet->addChild(Sprite::create("burst.png"), 1);
    const auto drawn = draw();
    ASSERT_EQ(drawn.size(), 5);
    // The child with order 0 is drawn behind the three parts and the one with order 1 in front of
    // them.
    for (const Drawn& child : {drawn.front(), drawn.back()})
        EXPECT_EQ(child.box, Rect::around({-20, 10}, {32, 32}));
}

TEST_F(ArmatureTest, DeliversEveryEventOnceAndInOrderAtAnySpeed) {
    // At the highest speed a single frame spans the whole movement, and still no event may be
    // lost, doubled or out of order.
    for (const float speed : {1.f, 7.f, 500.f}) {
        play("puppet", "wave")->setSpeedScale(speed);
        run(1);
        EXPECT_THAT(takeEvents(),
                    ElementsAre("wave starts", "first", "second", "twin", "third", "wave ends"));
    }
    Armature* puppet = play("puppet", "idle");
    // One step is long enough for two rounds of idle, and both must report their own events.
    director.step(1.1f);
    EXPECT_THAT(takeEvents(), ElementsAre("idle starts", "step", "idle loops", "step", "idle loops"));
    // Loop::Once overrides the looping that idle does by itself, so it ends instead of starting
    // over.
    puppet->play("idle", Armature::Loop::Once);
    run(2);
    EXPECT_THAT(takeEvents(), ElementsAre("idle starts", "step", "idle ends"));
}

TEST_F(ArmatureTest, AHandlerMayReplayOrRemoveItsArmature) {
    // Replaying from a handler drops what is left of the old movement after this moment: twin
    // still arrives, but third and the end do not. The new movement starts with the next step.
    reactions["second"] = [](Armature& self) { self.play("idle", Armature::Loop::Forever); };
    // Clears the very handler that is running and removes the armature, so both have to survive
    // until the call returns. Five seconds would hold more loops, but one is reported.
    reactions["idle loops"] = [](Armature& self) {
        self.setMovementHandler(nullptr);
        self.removeFromParent();
    };
    // A weak pointer does not keep the armature alive, so it can show that the removal really
    // freed it.
    const Weak<Armature> puppet = play("puppet", "wave");
    director.step(5);
    EXPECT_THAT(takeEvents(), ElementsAre("wave starts", "first", "second", "twin"));
    director.step(5);
    EXPECT_THAT(takeEvents(), ElementsAre("idle starts", "step", "idle loops"));
    EXPECT_EQ(puppet, nullptr);
}

TEST_F(ArmatureTest, PausesStopsAndJumps) {
    Armature* puppet = play("puppet", "wave");
    // Pausing right after the start holds back even the start event, which arrives once the
    // armature resumes.
    puppet->gotoAndPause(15);
    run(2);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_AT(draw()[Body].box.centre(), 0, 0, 0.1);

    puppet->resume();
    run(1);
    // The jump passes over first, second and twin, and they are not made up for.
    EXPECT_THAT(takeEvents(), ElementsAre("wave starts", "third", "wave ends"));

    // Jumping back within the movement does not report a new start, and stopping does not report
    // an end.
    puppet->gotoAndPlay(0);
    run(0.1f);
    puppet->stop();
    run(2);
    EXPECT_THAT(takeEvents(), ElementsAre("first"));
}

TEST_F(ArmatureTest, TheGameChangesAndAddsBones) {
    Armature* puppet = play("puppet", "wave");
    EXPECT_EQ(puppet->getBone("tail"), nullptr);
    Bone* eye = puppet->getBone("eye");
    eye->setDisplay(Sprite::create("burst.png"));
    eye->showDisplay(0);
    eye->setColor({109, 32, 18});
    // A negative order puts the eye behind the other parts, so it is the first picture drawn,
    // while the hand with 1000 is the last.
    eye->setZOrder(-1);
    Bone* hand = Bone::create("hand");
    hand->setDisplay(Sprite::create("burst.png"));
    hand->setPosition({40, 0});
    hand->setZOrder(1000);
    // The hand hangs from the arm, so its position is relative to that bone and follows its
    // movement and scale.
    puppet->addBone(hand, "arm");

    run(1);
    const auto drawn = draw();
    ASSERT_EQ(drawn.size(), 4);
    EXPECT_EQ(drawn.front().box, Rect::around({0, 60}, {32, 32}));
    EXPECT_EQ(drawn.front().paint.color, (Color{109, 32, 18}));
    EXPECT_AT(drawn.back().box.centre(), -20, 40, 0.1);

    // The scale passes on to the hand, which is still drawn but with no size.
    puppet->getBone("arm")->setScale(0);
    EXPECT_EQ(draw().back().box.size, Size{});
}

TEST_F(ArmatureTest, NestedDisplaysRunWhileTheyAreShown) {
    Armature* nest = play("nest", "carry");
    run(0.4f);
    // Nothing is drawn yet at this time; the nested puppet appears later in the movement.
    EXPECT_THAT(draw(), IsEmpty());
    run(0.6f);
    EXPECT_AT(draw().at(Body).box.centre(), 100, 10, 2);

    nest->play("smoke");
    run(1);
    const auto smoke = draw();
    ASSERT_GE(smoke.size(), 9);
    EXPECT_GT(smoke.back().box.left() - smoke.front().box.left(), 150);
    run(1.2f);
    EXPECT_THAT(draw(), IsEmpty());

    // An armature that nests itself would never finish drawing. It is reported, and a whole second
    // of frames must not repeat the report.
    const ExpectFault fault("contains itself");
    nest->play("mirror");
    run(1);
    EXPECT_EQ(fault.count(), 1);
}

TEST_F(ArmatureTest, OutlivesUnloadingAndIgnoresTheSheetsThatItIsRegisteredWith) {
    ArmatureCache::instance().addFile("burst.png", "burst.plist", "puppet.ExportJson");
    play("puppet", "wave");
    // The playing puppet must keep its data, frames and texture after all three caches let go of
    // them, and a second one must still be able to load.
    ArmatureCache::instance().removeFile("puppet.ExportJson");
    SpriteFrameCache::instance().removeSpriteFramesFromFile("puppet0.plist");
    TextureCache::instance().removeTextureForKey("puppet0.png");
    run(1);
    play("puppet", "idle");
    // Two puppets with three parts each.
    EXPECT_EQ(draw().size(), 6);
}

TEST_F(ArmatureTest, WhatIsMissingOrMalformedIsLoggedOnceAndCompletes) {
    const TemporaryFolder folder;
    files::addSearchPath(folder.path().string());
    // Each pair spoils one spot of a sound file, from broken syntax and bad bone indices to a
    // length of zero, an unknown channel and a number beyond the range of a float.
    const std::pair<std::string, std::string> damages[] = {
        {"{", "["},
        {R"("parent":-1)", R"("parent":2)"},
        {R"("bone":1)", R"("bone":9)"},
        {R"("frames":30)", R"("frames":0)"},
        {R"("frame":45)", R"("frame":61)"},
        {R"("keys":[)", R"("keys":[7,)"},
        {R"("channel":"y")", R"("channel":"z")"},
        {R"("x":0)", R"("x":1e300)"},
        {R"("displays":[])", R"("displays":[4])"},
    };
    // Two cases need no damaged file: one name has no file at all, and puppet is sound but is
    // asked below for a movement that it lacks.
    std::vector<std::string> names{"absent", "puppet"};
    for (const auto& [from, to] : damages) {
        // The number makes each name unique, so that no case is served by data loaded for another.
        names.push_back("damaged" + std::to_string(names.size()));
        folder.write(names.back() + ".ExportJson", altered("puppet.ExportJson", from, to));
    }
    for (const std::string& name : names) {
        const ExpectFault fault(name);
        play(name, name == "puppet" ? "dance" : "wave");
        run(0.1f);
        draw();
        // Several frames and a drawing have passed, but the problem is logged a single time.
        EXPECT_EQ(fault.count(), 1) << name;
        // The start and the end are still reported, so that code waiting for the end of a movement
        // can go on.
        EXPECT_THAT(takeEvents(), ElementsAre(testing::EndsWith("starts"), testing::EndsWith("ends")))
            << name;
    }
}

} // namespace
} // namespace engine
