/*
 * Pins down the lifetime rules of counted objects, weak references and callbacks, with a probe
 * that counts living instances and received calls. An object that loses its last owner is lost to
 * weak references at once, but is destroyed only by collectUnreferenced().
 */
#include <gtest/gtest.h>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {
namespace {

struct Probe : RefCounted {
    explicit Probe(int& aliveCount) : alive(aliveCount) { ++alive; }
    ~Probe() override { --alive; }
    void count() { ++calls; }
    void add(int amount) { calls += amount; }

    int& alive;
    int calls = 0;
    Ref<Probe> child;
};

TEST(Ownership, AnAbandonedObjectLastsUntilTheEndOfTheFrame) {
    int alive = 0;
    auto parent = make<Probe>(alive);
    parent->child = make<Probe>(alive);
    const Weak<Probe> watcher = parent;

    parent = nullptr;
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(watcher.get(), nullptr);

    collectUnreferenced();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(watcher.get(), nullptr);
}

TEST(Ownership, AnAbandonedObjectCanBeOwnedAgain) {
    int alive = 0;
    // No owner remains after this line, yet the object stays usable until the next collection.
    Probe* borrowed = make<Probe>(alive);
    const Weak<Probe> watcher = borrowed;

    Ref<Probe> owner = borrowed;
    collectUnreferenced();
    EXPECT_EQ(watcher.get(), borrowed);

    owner = nullptr;
    collectUnreferenced();
    EXPECT_EQ(alive, 0);
}

TEST(Ownership, ACallbackEndsWithItsTarget) {
    int alive = 0;
    auto owner = make<Probe>(alive);
    Probe* probe = owner;
    // One round adds 10, 1 and 100, which makes 111. The callback without a target and the empty
    // one must be callable too.
    const std::vector<Callback<int>> callbacks = {
        {probe, &Probe::add}, {probe, &Probe::count}, {probe, [probe] { probe->add(100); }}, [] {}, nullptr};

    for (const auto& callback : callbacks)
        callback(10);
    EXPECT_EQ(probe->calls, 111);

    owner = nullptr;
    for (const auto& callback : callbacks)
        callback(10);
    // The probe can still be read because nothing has been collected since its owner let go; the
    // collection therefore comes last.
    EXPECT_EQ(probe->calls, 111);
    collectUnreferenced();
}

}  // namespace
}  // namespace engine
