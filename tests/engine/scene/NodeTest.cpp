/*
 * Checks how a scene node converts points and how its timers, updates and actions follow its place
 * on the scene. Each test sets up a node and compares the outcome with worked values. Where work
 * is scheduled, run lets time pass and Probe counts the calls.
 */
#include "engine/action/Actions.h"
#include "support/EngineScene.h"

namespace engine {
namespace {

using NodeTest = EngineScene;

struct Probe : Node {
    void tick() { ++ticks; }
    void rearm() {
        ++ticks;
        scheduleOnce(&Probe::rearm, 0.5f);
    }
    void update(float) override { ++updates; }

    int ticks = 0;
    int updates = 0;
};

// The corner lies (50, 20) from the centre, so a half turn about Y puts it at (-50, 20) and one
// about X at (50, -20). The last check expects (20, -50), a plain quarter turn, so setRotation
// must replace the half turn before it.
TEST_F(NodeTest, HalfATurnAboutOneAxisMirrors) {
    Node* node = add();
    node->setContentSize({100, 40});
    node->setAnchorPoint(centred);
    node->setPosition({300, 200});

    node->setRotationY(-180);
    EXPECT_LT(distance(node->convertToWorldSpace({100, 40}), {250, 220}), 0.01f);
    node->setRotationY(0);
    node->setRotationX(-180);
    EXPECT_LT(distance(node->convertToWorldSpace({100, 40}), {350, 180}), 0.01f);
    node->setRotation(90);
    EXPECT_LT(distance(node->convertToNodeSpace({320, 150}), {100, 40}), 0.01f);
}

TEST_F(NodeTest, ACollapsedNodeIsHitNowhere) {
    Node* node = add();
    node->setContentSize({10, 10});
    // A scale of zero has no inverse, yet the conversion must give a point outside the content.
    node->setScale(0);
    EXPECT_FALSE(node->getContentRect().contains(node->convertToNodeSpace({0, 0})));
}

TEST_F(NodeTest, SchedulingAPendingTimerNeitherDoublesNorPostponesIt) {
    auto* probe = add<Probe>();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(probe->ticks, 0);
        probe->scheduleOnce(&Probe::tick, 0.1f);
        run(frame);
    }
    EXPECT_EQ(probe->ticks, 1);
    run(1);
    EXPECT_EQ(probe->ticks, 1);

    probe->scheduleOnce(&Probe::rearm, 0.5f);
    // rearm fires at 0.5, 1, 1.5 and 2 seconds, adding 4 to the earlier tick.
    run(2);
    EXPECT_EQ(probe->ticks, 5);
}

TEST_F(NodeTest, WorkWaitsOffTheSceneAndEndsWithTheCleanUp) {
    const Ref<Probe> probe = make<Probe>();
    probe->schedule(&Probe::tick, 0.5f);
    probe->scheduleUpdate();
    probe->runAction(moveBy(2, {200, 0}));
    run(5);
    scene->addChild(probe);
    run(0.5f);
    // With false the timers and the action are kept and resume later, so two half seconds give 2
    // ticks and 100 of the 200 units. The later removal without it ends them.
    probe->removeFromParent(false);
    run(5);
    scene->addChild(probe);
    run(0.5f);
    probe->removeFromParent();
    scene->addChild(probe);
    run(5);

    EXPECT_EQ(probe->ticks, 2);
    EXPECT_EQ(probe->updates, 60);
    EXPECT_NEAR(probe->getPosition().x, 100, 0.01);
}

TEST_F(NodeTest, ACallbackMayRemoveItsOwnNode) {
    const Weak<Node> node = add();
    bool wentOn = false;
    node->runAction(sequence(delay(0.1f), call([&] {
                                 node->removeFromParent();
                                 autorelease::drain();
                                 // The running callback must keep its node alive even after the
                                 // pool is drained.
                                 EXPECT_TRUE(node);
                             }),
                             call([&] { wentOn = true; })));
    run(0.2f);
    EXPECT_FALSE(node);
    EXPECT_FALSE(wentOn);
}

} // namespace
} // namespace engine
