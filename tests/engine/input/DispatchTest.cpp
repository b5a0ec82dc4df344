/*
 * Checks who receives touches, keys and wheel turns, in which order, and what happens when
 * listeners change during delivery. Listeners append two characters per event to one shared
 * string, so a single comparison covers both receivers and order. A listener can also carry a hook
 * that runs inside its next event, which is how the tests add and remove listeners in
 * mid-delivery.
 */
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

/// Writes what it receives into a shared trace: "a(" began, "a~" moved, "a)" ended, "a!" cancelled.
struct Listener : Layer {
    Listener(std::string& sharedTrace, char letter) : trace(sharedTrace), name(letter) {}

    bool ccTouchBegan(const Touch&) override {
        note('(');
        return accepts;
    }
    void ccTouchMoved(const Touch&) override { note('~'); }
    void ccTouchEnded(const Touch& touch) override {
        last = touch;
        note(')');
    }
    void ccTouchCancelled(const Touch&) override { note('!'); }
    void keyBackClicked() override { note('<'); }
    bool wheelTurned(Point, float) override {
        note('@');
        return true;
    }
    void note(char event) {
        trace += {name, event};
        // The hook is swapped for an empty one before it runs, so it runs once even if it causes
        // further events.
        std::exchange(once, [] {})();
    }

    std::string& trace;
    char name;
    bool accepts = true;
    Touch last;
    std::function<void()> once = [] {};
};

struct DispatchTest : support::Stage {
    Listener* listen(char name, int priority, Swallow swallow) {
        Listener* listener = scene().add(make<Listener>(trace, name));
        listener->listenToTouches(priority, swallow);
        return listener;
    }
    // Hides the fixture's tap and returns only this tap's events, leaving the trace empty for the
    // next.
    std::string tap() {
        touchDispatcher().begin({});
        touchDispatcher().end({});
        return std::exchange(trace, {});
    }

    std::string trace;
};

TEST_F(DispatchTest, LowerPriorityThenLatestRegisteredIsAskedFirst) {
    Listener* a = listen('a', 0, Swallow::Yes);
    listen('b', 0, Swallow::Yes);
    listen('c', -1, Swallow::No);
    listen('d', -2, Swallow::Yes)->accepts = false;
    // d is asked first but refuses, so it hears no end. c accepts without swallowing, then b,
    // registered after a, swallows the touch and a is not asked.
    EXPECT_EQ(tap(), "d(c(b(c)b)");

    // Changing the priority and back counts as registering anew, so a now comes before b.
    a->setTouchPriority(5);
    a->setTouchPriority(0);
    EXPECT_EQ(tap(), "d(c(a(c)a)");
    a->setTouchEnabled(false);
    EXPECT_EQ(tap(), "d(c(b(c)b)");
}

TEST_F(DispatchTest, ListenersComeAndGoDuringATouch) {
    Listener* a = listen('a', 0, Swallow::No);
    Listener* b = listen('b', 1, Swallow::No);
    Listener* c = listen('c', 2, Swallow::Yes);
    listen('d', 3, Swallow::Yes);
    // While a is asked, b leaves and e arrives. b must not be asked any more, and e must wait for
    // the next touch.
    a->once = [&] {
        b->removeFromParent();
        listen('e', 1, Swallow::Yes);
    };
    c->once = [&] { c->removeFromParent(); };

    touchDispatcher().begin({});
    // A whole frame passes in mid-touch, so the removed listeners are really destroyed before the
    // move and the end arrive.
    stepFrames(1);
    a->setTouchPriority(-1);
    touchDispatcher().move({1, 1});
    touchDispatcher().end({1, 1});

    // c swallowed the touch and then left, so d was not asked and only a hears the rest, in spite
    // of its new priority.
    EXPECT_EQ(std::exchange(trace, {}), "a(c(a~a)");
    EXPECT_EQ(tap(), "a(e(a)e)");
}

TEST_F(DispatchTest, TouchesAreToldApartByTheirIds) {
    Listener* a = listen('a', 0, Swallow::Yes);
    touchDispatcher().begin({1, 1}, 1);
    touchDispatcher().begin({2, 2}, 2);
    // No touch with id 3 has begun, so this move reaches nobody. The second end of touch 1 below
    // is ignored in the same way.
    touchDispatcher().move({9, 9}, 3);
    touchDispatcher().cancel(2);
    touchDispatcher().end({5, 1}, 1);
    touchDispatcher().end({5, 1}, 1);

    EXPECT_EQ(trace, "a(a(a!a)");
    EXPECT_EQ(a->last.startLocation, Point(1, 1));
    // Touch 1 went from (1, 1) straight to (5, 1). The move and the second touch must not have
    // disturbed its last position.
    EXPECT_EQ(a->last.delta(), Point(4, 0));
}

TEST_F(DispatchTest, KeysReachEveryListenerStillInTheScene) {
    std::vector<Listener*> all;
    for (const char name : {'a', 'b', 'c'})
        all.emplace_back(scene().add(make<Listener>(trace, name)))->setKeysEnabled(true);
    // b is removed while the key is being delivered, and must be skipped without c losing its
    // turn.
    all[0]->once = [&] { all[1]->removeFromParent(); };
    keyDispatcher().pressBack();
    EXPECT_EQ(trace, "a<c<");
}

TEST_F(DispatchTest, TheWheelReachesTheTopmostLayerButNotThroughAVeil) {
    listen('a', 0, Swallow::No);
    listen('b', 0, Swallow::No);
    listen('c', 0, Swallow::No)->setVisible(false);
    touchDispatcher().turnWheel({5, 5}, 1);
    scene().add(LayerColor::create(Colors::Black, 100));
    touchDispatcher().turnWheel({5, 5}, 1);
    // The first turn passes over the hidden c to b. The second meets the veil on top and reaches
    // no listener.
    EXPECT_EQ(trace, "b@");
}

}  // namespace
}  // namespace engine
