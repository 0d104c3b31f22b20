/*
 * Runs actions on nodes of a test scene, either in one long step or frame by frame, and compares
 * positions, callbacks and the number of running actions with what the durations promise.
 */
#include "engine/action/Actions.h"
#include "support/EngineScene.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

using ActionsTest = EngineScene;

TEST_F(ActionsTest, ALongFrameSkipsNoStepAndRunsEachCallbackOnce) {
    Node* node = add();
    std::string story;
    const auto tell = [&](char letter) { return call([&story, letter] { story += letter; }); };
    node->runAction(sequence(tell('a'), repeat(sequence(moveBy(0.1f, {10, 0}), tell('b')), 3),
                             together(scaleTo(0.3f, 2), tell('c'), fadeOut(0.1f)), tell('d')));
    // One step covers the whole story, which lasts 0.6 seconds: three moves of 0.1 and a group as
    // long as its longest member, 0.3.
    director.step(10);

    EXPECT_EQ(story, "abbbcd");
    EXPECT_EQ(node->getPosition(), (Point{30, 0}));
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionsTest, EasingsKeepTheDurationAndTheEndValue) {
    const auto slide = [] { return moveTo(0.5f, {100, 0}); };
    const auto steps = [] { return sequence(moveTo(0.2f, {70, 0}), moveTo(0.3f, {100, 0})); };
    for (auto& action :
         actionList(easeIn(slide(), 2), easeOut(slide(), 0.8f), sineInOut(slide()), exponentialOut(slide()),
                    exponentialInOut(slide()), backIn(slide()), backOut(steps()), backInOut(slide()),
                    bounceOut(slide()), elasticOut(steps(), 0.1f), elasticInOut(slide()))) {
        // A fresh node for each easing, so that every slide starts from the same place.
        Node* node = add();
        node->runAction(std::move(action));
        // Stops one frame short of the end. The action must still be running then, neither
        // finished early nor further than 20 from its target.
        run(0.5f - frame);
        EXPECT_EQ(node->numberOfRunningActions(), 1);
        EXPECT_NEAR(node->getPosition().x, 100, 20);
        run(frame);
        EXPECT_EQ(node->numberOfRunningActions(), 0);
        EXPECT_FLOAT_EQ(node->getPosition().x, 100);
    }
}

TEST_F(ActionsTest, InAndOutEasingsPassTheMiddleAtHalfTimeAndTheBackOnesOvershootByATenth) {
    Node* soft = add();
    Node* back = add();
    soft->runAction(exponentialInOut(moveTo(1, {100, 0})));
    back->runAction(backInOut(moveTo(1, {100, 0})));
    std::vector<float> backPath;
    for (int frames = 0; frames < 60; ++frames) {
        run(frame);
        backPath.push_back(back->getPosition().x);
        // Frame 29 counts from 0, so 30 of the 60 frames have run and half the time is over.
        if (frames == 29) {
            EXPECT_NEAR(soft->getPosition().x, 50, 1);
            EXPECT_NEAR(back->getPosition().x, 50, 1);
        }
    }
    EXPECT_NEAR(*std::ranges::min_element(backPath), -10, 0.5f);
    EXPECT_NEAR(*std::ranges::max_element(backPath), 110, 0.5f);
}

TEST_F(ActionsTest, EndlessRepetitionNeitherDriftsNorSpins) {
    Node* node = add();
    int calls = 0;
    node->runAction(repeatForever(sequence(moveBy(0.25f, {0, 28}), moveBy(0.25f, {0, -28}))));
    node->runAction(repeatForever(call([&] { ++calls; })));
    node->runAction(jumpBy(1, {50, 0}, 30, 2));
    run(100);
    // The up and down moves cancel out after 200 full rounds, which leaves only the 50 of the
    // jump. Small errors added up over the rounds would show here.
    EXPECT_LT(distance(node->getPosition(), {50, 0}), 0.05f);
    // An endless action without duration runs once a frame: 100 seconds at 60 frames make 6000
    // calls, where a loop within the step would never return.
    EXPECT_NEAR(calls, 6000, 2);
}

TEST_F(ActionsTest, RotatingToAnAngleGoesTheShorterWay) {
    Node* node = add();
    node->setRotation(350);
    node->runAction(rotateTo(1, 10));
    run(0.5f);
    // The shorter way from 350 to 10 is 20 degrees forward, so half of it ends at 360, not at 180.
    EXPECT_NEAR(node->getRotation(), 360, 0.01);
}

} // namespace
} // namespace engine
