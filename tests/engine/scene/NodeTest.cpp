/*
 * Checks the node tree and what depends on it: child order, transforms, entering and leaving,
 * timers, pausing, time scales and notifications. Many of the tests put Probe nodes into the
 * stage's scene, change the tree or advance the clock, and then compare the probes' counters. Some
 * change the tree from inside a callback, where the order of calls matters. The timer figures rest
 * on stepFrames running thirty frames to the second.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NotificationCentre.h"
#include "engine/scene/Scheduler.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using NodeTest = support::Stage;

struct Probe : Node {
    void onEnter() override {
        ++entries;
        Node::onEnter();
    }
    void onExit() override {
        ++exits;
        // Runs before Node::onExit, so a handler can change the tree while the exit is still under
        // way; the count is already raised, which makes a repeated exit visible.
        whileLeaving();
        Node::onExit();
    }
    void update(float seconds) override { updated += seconds; }
    void tick() { ++ticks; }
    // Schedules itself again from inside its own call. With a delay of 0 the next call must wait
    // for the next frame, or a single frame would never end.
    void tickAndRearm() {
        ++ticks;
        scheduleOnce(&Probe::tickAndRearm, 0);
    }

    std::function<void()> whileLeaving = [] {};
    int entries = 0;
    int exits = 0;
    int ticks = 0;
    float updated = 0;
};

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrivalAndMayShareATag) {
    Node* late = scene().add(Node::create(), {.z = 1});
    Node* first = scene().add(Node::create(), {.tag = 0});
    Node* second = scene().add(Node::create(), {.tag = 0});
    Node* behind = scene().add(Node::create(), {.z = -1});
    EXPECT_EQ(scene().children(), (std::vector<Ref<Node>>{behind, first, second, late}));

    // Two children carry tag 0; the earlier one goes and the other must still be found.
    scene().removeChildByTag(0);
    EXPECT_EQ(scene().childByTag(0), second);
    behind->setZOrder(1);
    EXPECT_EQ(scene().children(), (std::vector<Ref<Node>>{second, late, behind}));
}

TEST_F(NodeTest, LayersArePlacedByTheirCornerAndScaledAboutTheirCentre) {
    Layer* layer = scene().add(Layer::create(), {.at = {10, 0}, .scale = 0.5f});
    // The layer is 200 x 100 with its corner at x = 10. Halved about its centre it loses 50 on the
    // left and 25 below, which gives (60, 25, 100, 50).
    EXPECT_EQ(layer->boundingBox(), Rect(60, 25, 100, 50));

    Node* child = layer->add(Node::create(), {.at = {100, 50}, .anchor = Anchor::Left});
    child->setContentSize({40, 4});
    child->setRotation(90);
    // The child hangs from the layer's centre, (110, 50) in the world. Turned by 90 degrees it
    // points down, and at half scale its length of 40 covers y = 30 to 50, so 35 is inside and 65
    // is not.
    EXPECT_TRUE(child->containsWorldPoint({110, 35}));
    EXPECT_FALSE(child->containsWorldPoint({110, 65}));
    // A scale of 0 cannot be inverted to bring the point into the child's space, so the answer has
    // to be no.
    layer->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({110, 50}));
}

TEST_F(NodeTest, AnExitHandlerMayRemoveItsNodeAgainAndAddToTheScene) {
    Probe* leaver = scene().add(make<Probe>());
    Probe* sibling = scene().add(make<Probe>());
    const auto successor = make<Probe>();
    // Runs in the middle of removeAllChildren: the node removes itself again, takes its sibling
    // along and adds a newcomer. Both exits must still be counted once, and the newcomer must
    // stay.
    leaver->whileLeaving = [&] {
        leaver->removeFromParent();
        sibling->removeFromParent();
        scene().addChild(successor);
    };

    scene().removeAllChildren();
    leaver->removeFromParent();

    EXPECT_EQ(leaver->exits, 1);
    EXPECT_EQ(sibling->exits, 1);
    EXPECT_EQ(successor->entries, 1);
    EXPECT_EQ(scene().children(), std::vector<Ref<Node>>{successor});
}

TEST_F(NodeTest, RemovalWithoutCleanupHoldsTimersButDoesNotKeepTheNodeAlive) {
    auto probe = make<Probe>();
    probe->schedule(&Probe::tick);
    scene().addChild(probe);
    stepFrames(1);
    probe->removeFromParent(Cleanup::No);
    stepFrames(3);
    EXPECT_EQ(probe->exits, 1);
    EXPECT_EQ(probe->ticks, 1);

    scene().addChild(probe);
    // Gives the probe a new parent while it still has one. The held timer resumes and ticks once
    // in the next frame, not once for each time the probe was added.
    scene().add(Node::create())->addChild(probe);
    stepFrames(1);
    EXPECT_EQ(probe->ticks, 2);

    const Weak<Probe> watched = probe;
    // Empties the test's own reference, so the temporary is the last one and the held timer must
    // not prolong the probe's life.
    std::exchange(probe, nullptr)->removeFromParent(Cleanup::No);
    stepFrames(2);
    EXPECT_EQ(watched, nullptr);
}

TEST_F(NodeTest, TimersKeepTheirDelayIntervalAndCount) {
    Probe* probe = scene().add(make<Probe>());
    probe->schedule(&Probe::tick, {.interval = 1, .delay = 3, .calls = 3});
    // Pairs of frames to step and total ticks: nothing after 89 frames, the first tick at frame 90
    // when the delay of 3 s is over, the second 30 frames later, and no more than three after
    // that.
    for (const auto& [frames, ticks] : {std::pair{89, 0}, {1, 1}, {29, 1}, {1, 2}, {300, 3}}) {
        stepFrames(frames);
        EXPECT_EQ(probe->ticks, ticks);
    }
    EXPECT_FALSE(probe->isScheduled(&Probe::tick));

    probe->scheduleOnce(&Probe::tickAndRearm, 0);
    stepFrames(2);
    EXPECT_EQ(probe->ticks, 5);
}

TEST_F(NodeTest, PauseIsPerNodeAndTimeScalesMultiply) {
    stepFrames(1);
    Probe* parent = scene().add(make<Probe>());
    Probe* child = parent->add(make<Probe>());
    Probe* apart = scene().add(make<Probe>());
    for (Probe* probe : {parent, child, apart})
        probe->scheduleUpdate();
    const auto own = Scheduler::create();
    own->setTimeScale(3);
    apart->setScheduler(own);
    director().setTimeScale(2);
    parent->pause();

    director().step(1);

    // One second doubled by the director gives the child 2, and its paused parent does not hold it
    // back. The separate scheduler multiplies by 3 on top, so apart gets 6.
    EXPECT_EQ(parent->updated, 0);
    EXPECT_EQ(child->updated, 2);
    EXPECT_EQ(apart->updated, 6);
}

TEST_F(NodeTest, ObserversMayComeAndGoDuringANotification) {
    Probe* first = scene().add(make<Probe>());
    Probe* removed = scene().add(make<Probe>());
    Probe* added = scene().add(make<Probe>());
    // While "news" is being posted, the first observer takes out one that has not had its turn,
    // adds another twice and removes its own node. The newcomer hears nothing until the next post,
    // and then once despite the double registration.
    notifications().addObserver("news", {first, [=] {
                                             notifications().removeAllObservers(removed);
                                             notifications().addObserver("news", {added, &Probe::tick});
                                             notifications().addObserver("news", {added, &Probe::tick});
                                             first->removeFromParent();
                                         }});
    notifications().addObserver("news", {removed, &Probe::tick});

    notifications().post("news");
    EXPECT_EQ(added->ticks, 0);
    stepFrames(1);
    notifications().post("news");
    EXPECT_EQ(added->ticks, 1);
    EXPECT_EQ(removed->ticks, 0);
}

}  // namespace
}  // namespace engine
