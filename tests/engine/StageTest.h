/*
 * Prepares a fresh engine for each test and checks its log afterwards. SetUp makes a unique folder
 * that serves for both assets and saved data, diverts the log, fixes the view at 960 x 640 and
 * steps once, so a test begins with a scene that is already running. TearDown undoes this and then
 * compares the collected errors with an empty string.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace engine {

/// An empty running scene over a temporary folder of assets. An error left in the log fails the test.
class StageTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / "kvor-engine-XXXXXX";
        // mkdtemp replaces the six X characters in place and needs the name to end with them, so
        // the slash is added only afterwards.
        ASSERT_TRUE(mkdtemp(folder.data()));
        folder += '/';
        files::setAssetFolder(folder);
        files::setWritableFolder(folder);
        files::setSearchFolders({});
        formerSink_ = setLogSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error)
                errors_ += line + '\n';
        });
        director().setFrameSize({960, 640});
        director().setDesignResolution({960, 640}, ResolutionPolicy::ShowAll);
        scene = Scene::create();
        director().runScene(scene);
        step();
    }

    void TearDown() override {
        // The fixture's own reference goes first, or it would keep the scene alive through the
        // shutdown.
        scene = nullptr;
        director().shutDown();
        setLogSink(formerSink_);
        std::filesystem::remove_all(folder);
        // Compared last, so that errors logged during the shutdown count as well.
        EXPECT_EQ(errors_, "");
    }

    void writeFile(const std::string& name, const std::string& content) {
        ASSERT_TRUE(files::writeAtomically(folder + name, content));
    }
    void writeWhitePicture(const std::string& name, int width, int height) {
        // Three bytes of 255 for each pixel, as the binary P6 format wants them: 4 x 2 pixels take
        // 24 bytes.
        const std::string pixels(static_cast<std::size_t>(width * height * 3), '\xff');
        writeFile(name, format("P6 %d %d 255\n", width, height) + pixels);
    }
    /// Whether the errors so far name this; they then fail nothing.
    bool takeErrorAbout(const std::string& subject) {
        // Errors about other subjects are dropped as well, even when the answer is false.
        return std::exchange(errors_, {}).find(subject) != std::string::npos;
    }

    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            director().step(kFrame);
    }
    static void tap(Point at) {
        touchDispatcher().begin(at);
        touchDispatcher().end(at);
    }
    /// The finger rests before it lifts, so that nothing is flung.
    static void drag(Point from, Point to) {
        touchDispatcher().begin(from);
        touchDispatcher().move(to);
        // 30 frames of 1/60 s make half a second of rest.
        step(30);
        touchDispatcher().end(to);
    }

    std::string folder;
    Ref<Scene> scene;

private:
    std::string errors_;
    LogSink formerSink_;
};

}  // namespace engine
