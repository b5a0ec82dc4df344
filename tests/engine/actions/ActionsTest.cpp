/*
 * Checks how actions combine, when their callbacks fire and what happens when a node leaves the
 * scene in the middle of them. The tests attach actions to nodes, advance the director by frames
 * of 1/30 s or by larger steps, and then compare positions, running actions and the shared count
 * of calls.
 */
#include "engine/actions/Actions.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

struct ActionsTest : support::Stage {
    Ref<Action> count() {
        return act::call({nullptr, [this] { ++calls; }});
    }

    // The base constructor has already started the scene when this is initialised. The scene owns
    // the node, so the plain pointer is good only while the node stays there.
    Node* node = scene().add(Node::create());
    int calls = 0;
};

TEST_F(ActionsTest, CombinationsReachTheRightPlaceAtTheRightTime) {
    const auto right = [] { return act::moveBy(1, {10, 0}); };
    struct Case {
        Ref<Action> action;
        float seconds;
        float x;
        int stillRunning;
    };
    // The seconds end in the middle of an action where that tells most. In the first case x is 10
    // after one second, rests until the second one ends, and is halfway from 10 to 30 at 2.5 s,
    // which gives 20. In the third, the finished move adds 10 and the other three quarters of 100,
    // together 85. Easing in with rate 2 gives 0.5 squared, so 2.5 of 10; easing out at 0.25 gives
    // the square root, so 5.
    const Case cases[] = {
        {act::sequence({right(), act::delay(1), act::moveTo(1, {30, 0})}), 2.5f, 20, 1},
        {act::sequence({right(), right()}), 100, 20, 0},
        {act::together({right(), act::moveBy(2, {100, 0})}), 1.5f, 85, 1},
        {act::repeat(right(), 3), 2.5f, 25, 1},
        {act::repeat(right(), 3), 9, 30, 0},
        {act::sequence({act::delay(1), act::forever(right())}), 8.5f, 75, 1},
        {act::easeIn(right(), 2), 0.5f, 2.5f, 1},
        {act::easeOut(right(), 2), 0.25f, 5, 1},
        {act::together({act::shake(1, {20, 20}), right()}), 1, 10, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Node* moved = scene().add(Node::create());
        moved->runAction(each.action);
        // Two big steps instead of many frames force left-over time to carry over. In the 8.5 s
        // case the first step of 4.25 s covers the delay and more than three rounds of the move.
        director().step(each.seconds / 2);
        director().step(each.seconds / 2);
        EXPECT_FLOAT_EQ(moved->position().x, each.x);
        EXPECT_EQ(moved->runningActionCount(), each.stillRunning);
    }
}

TEST_F(ActionsTest, EveryCallIsMadeExactlyOnce) {
    node->runAction(
        act::together({count(), act::repeat(act::sequence({act::delay(0.1f), count()}), 7), act::delay(2)}));
    // Three seconds outlast the seven rounds of 0.1 s and the delay of two. One direct call and
    // seven repeated ones make 8.
    stepFrames(90);
    EXPECT_EQ(calls, 8);

    // An action without duration that repeats forever must run once a frame, not loop endlessly
    // within one.
    node->runAction(act::forever(count()));
    stepFrames(2);
    EXPECT_EQ(calls, 10);
}

TEST_F(ActionsTest, ActionsWaitForTheSceneRunHiddenAndStopByTag) {
    const auto waiting = Node::create();
    waiting->setVisible(false);
    waiting->runAction(act::sequence({act::delay(1), count()}));
    waiting->runAction(act::sequence({act::delay(1), count()}), 0);
    // Two seconds pass outside the scene, twice the delay, and must not count towards it.
    stepFrames(60);
    scene().addChild(waiting);
    // 29 frames fall just short of the second; the thirtieth, after one action is stopped,
    // completes it.
    stepFrames(29);
    EXPECT_EQ(calls, 0);

    // Only the action started with tag 0 stops. The one started without a tag must survive, hence
    // one call and not none.
    waiting->stopActionByTag(0);
    stepFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, ACallbackMayRemoveItsNodeAndStartOtherActions) {
    const Weak<Node> watched = node;
    Node* other = scene().add(Node::create());
    other->runAction(act::delay(1));
    const auto startOnOther = act::call({nullptr, [&] { other->runAction(act::moveBy(1, {30, 0})); }});
    // These steps take no time, so the sequence runs to its end in one tick although its first
    // step removes the node. The separate count action comes later and no longer gets its turn.
    node->runAction(act::sequence({act::removeSelf(), act::removeSelf(), startOnOther}));
    node->runAction(count());

    stepFrames(1);

    EXPECT_EQ(watched, nullptr);
    EXPECT_EQ(calls, 0);
    // The new move starts from the next frame, so 30 further frames bring it exactly to 30.
    EXPECT_EQ(other->position().x, 0);
    stepFrames(30);
    EXPECT_EQ(other->position().x, 30);
}

TEST_F(ActionsTest, ActionsMoveAndScaleThroughTheNodesOwnSetters) {
    // Like a card, which keeps its face in step with its own scale and place.
    struct Mirrored : Node {
        // An action that changed the position without this virtual setter would leave the twin
        // behind.
        void setPosition(Point position) override {
            Node::setPosition(position);
            twin->setPosition(position);
        }
        void setScale(float scale) override {
            Node::setScale(scale);
            twin->setScale(scale);
        }
        Ref<Node> twin = Node::create();
    };
    auto* mirrored = scene().add(make<Mirrored>());
    mirrored->runAction(act::together({act::moveBy(1, {10, 0}), act::moveTo(1, {0, 20}), act::scaleTo(1, 3)}));
    stepFrames(60);
    EXPECT_EQ(mirrored->twin->position(), mirrored->position());
    EXPECT_EQ(mirrored->twin->scaleX(), 3);
    EXPECT_EQ(mirrored->twin->scaleY(), 3);
}

}  // namespace
}  // namespace engine
