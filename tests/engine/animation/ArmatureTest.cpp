/*
 * Plays a small armature description and checks its events, the values between its keys, and how
 * descriptions are loaded and unloaded. SetUp writes the pictures, the description and the index
 * that maps the name "shot" to its file, which has to happen before an armature is created. The
 * tests then advance the director one animation frame at a time, so the numbers expected are frame
 * numbers of the movement.
 */
#include <algorithm>

#include "engine/animation/Armature.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

// The first track names x at frames 0 and 20 but y at 0 and 10, so the two run over different
// spans. The second track exists only from frame 8 to 12.
const std::string kShot = R"({"name": "shot", "size": [80, 40], "movements": [
    {"name": "fire", "frames": 20, "loop": true, "tracks": [
        {"picture": "a.png", "keys": [
            {"frame": 0, "x": 0, "y": 0}, {"frame": 10, "y": 100, "ease": "in", "picture": "b.png"}, {"frame": 20, "x": 40}]},
        {"picture": "a.png", "keys": [{"frame": 8}, {"frame": 12}]}]}]})";

class ArmatureTest : public support::Stage {
protected:
    void SetUp() override {
        writeWhitePicture("a.png", 4, 4);
        writeWhitePicture("b.png", 4, 4);
        writeFile("shot.ExportJson", kShot);
        writeFile("index.json", R"({"frames": {}, "armatures": {"shot": "shot.ExportJson"}})");
    }

    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            director().step(1 / Armature::kFramesPerSecond);
    }
    /// The events of 60 frames, each as its initial and its frame.
    std::string eventsOf(Armature& armature, const Playback& playback) {
        std::string events;
        // Stays 0 while play() runs, so an event sent from inside play() would show as S0 instead
        // of S1.
        int frame = 0;
        armature.setMovementCallback({nullptr, [&](Armature*, MovementEventType event, const std::string&) {
                                          // Picks the letter by the enumerator's value, so the
                                          // order of the enumerators must match S for start, C for
                                          // complete and L for loop.
                                          events += format("%c%d ", "SCL"[static_cast<int>(event)], frame);
                                      }});
        armature.play(playback);
        for (frame = 1; frame <= 60; ++frame)
            step();
        // The callback refers to locals of this function, so the armature must leave before they
        // go.
        armature.removeFromParent();
        return events;
    }
    Armature& add(const std::string& name = "shot") { return *scene().add(Armature::create(name)); }
};

TEST_F(ArmatureTest, EventsComeFromTheTickOnTime) {
    // The movement lasts 20 frames and loops, so it ends at 20, 40 and 60. Waiting 15 frames moves
    // the start to 15 and the end to 35, and playing over 50 frames stretches the movement to that
    // length.
    EXPECT_EQ(eventsOf(add(), {}), "S1 L20 L40 L60 ");
    EXPECT_EQ(eventsOf(add(), {.loop = Loop::Once, .delayFrames = 15}), "S15 C35 ");
    EXPECT_EQ(eventsOf(add(), {.frames = 50}), "S1 L50 ");

    Armature& hiddenAndSlow = add();
    hiddenAndSlow.setVisible(false);
    hiddenAndSlow.setSpeedScale(0.25f);
    // Time runs at 2 x 0.25, half the normal speed, so 20 frames take 40. Being hidden must not
    // stop the events.
    director().setTimeScale(2);
    EXPECT_EQ(eventsOf(hiddenAndSlow, {.loop = Loop::Once}), "S1 C40 ");
}

TEST_F(ArmatureTest, WhatCannotBePlayedStillCompletes) {
    EXPECT_EQ(eventsOf(add(""), {}), "S1 C1 ");
    // The description has a single movement, so index 3 is out of range.
    EXPECT_EQ(eventsOf(add(), {.movement = 3}), "S1 C1 ");
    EXPECT_EQ(eventsOf(add("unknown"), {}), "S1 C1 ");
    EXPECT_TRUE(loggedErrorAbout("unknown"));

    // Unloading makes the next create read the file again, which now breaks off in the middle of
    // the JSON.
    unloadArmature("shot.ExportJson");
    writeFile("shot.ExportJson", kShot.substr(0, 120));
    EXPECT_EQ(eventsOf(add(), {}), "S1 C1 ");
    EXPECT_TRUE(loggedErrorAbout("shot.ExportJson"));
}

TEST_F(ArmatureTest, EachPropertyMovesBetweenTheKeysThatNameIt) {
    Armature& armature = add();
    EXPECT_EQ(armature.frameCount(), 20);
    EXPECT_EQ(armature.contentSize(), Size(80, 40));
    // The armature must go on playing from its description after that has been unloaded.
    unloadArmature("shot.ExportJson");
    armature.play();
    const auto& bullet = dynamic_cast<Sprite&>(*armature.children().at(0));
    const Node& flash = *armature.children().at(1);

    step(5);
    // x runs from 0 to 40 over 20 frames and is at 10 after 5. y is halfway to its key at frame 10
    // and eases in, so it has 0.5 squared of 100, which is 25.
    EXPECT_NEAR(bullet.position().x, 10, 0.1);
    EXPECT_NEAR(bullet.position().y, 25, 0.1);
    EXPECT_EQ(bullet.picture(), "a.png");
    EXPECT_FALSE(flash.isVisible());
    step(5);
    EXPECT_EQ(bullet.picture(), "b.png");
    EXPECT_TRUE(flash.isVisible());
    step(5);
    // The key at frame 20 names no y, so y keeps the value it reached at frame 10.
    EXPECT_NEAR(bullet.position().y, 100, 0.1);
    EXPECT_FALSE(flash.isVisible());
}

TEST_F(ArmatureTest, ADescriptionLoadedAgainIsReadFromItsFileAsItIsNow) {
    EXPECT_EQ(add().frameCount(), 20);
    unloadArmature("shot.ExportJson");
    EXPECT_EQ(add().frameCount(), 20);
    unloadArmature("shot.ExportJson");
    std::string longer = kShot;
    // The first match is the movement's length, and the 12 characters replaced are exactly that
    // name and number.
    longer.replace(longer.find("\"frames\": 20"), 12, "\"frames\": 30");
    writeFile("shot.ExportJson", longer);
    EXPECT_EQ(add().frameCount(), 30);
}

TEST_F(ArmatureTest, CompletesAfterAMoveWithCleanUpAndMayBeRemovedByItsCallback) {
    const Weak<Armature> armature = &add();
    armature->playOnceAndRemove();
    step(5);
    Armature* moving = armature;
    moving->removeFromParent();
    // Removal left the armature without an owner, but it lasts until the end of the frame, so
    // adding it back at once saves it.
    scene().addChild(moving);
    int completions = 0;
    // The start event has already passed, so only the completion is left to count.
    moving->setMovementCallback({nullptr, [&](Armature* self, MovementEventType, const std::string&) {
                                     ++completions;
                                     self->removeFromParent();
                                 }});
    step(40);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(armature);
}

TEST_F(ArmatureTest, LoadingInTheBackgroundReachesOneExactlyOnce) {
    // The same path nine times and one absent file: repeats and failures must count towards the
    // progress as well, or it would not reach 1.
    std::vector<std::string> paths(9, "shot.ExportJson");
    paths.emplace_back("absent.ExportJson");
    // The second, empty list has nothing to load but must still report 1 once, and in a later
    // frame.
    for (const auto& list : {paths, {}}) {
        std::vector<float> progress;
        loadArmaturesAsync(list, {nullptr, [&](float share) { progress.push_back(share); }});
        EXPECT_TRUE(progress.empty());
        step(20);
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_EQ(std::ranges::count(progress, 1.f), 1);
    }
    EXPECT_TRUE(loggedErrorAbout("absent.ExportJson"));
}

}  // namespace
}  // namespace engine
