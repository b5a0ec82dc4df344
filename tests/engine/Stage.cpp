/*
 * Runs the engine around each test of the fixture and offers shortcuts for frames, touches and
 * files. The constructor points file lookup at a scratch folder, diverts the log and starts an
 * empty scene, and the destructor takes this down again. Logged errors gather in errors_ until a
 * test claims them or the destructor turns them into a failure.
 */
#include "tests/engine/Stage.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/input/TouchDispatcher.h"
#include "engine/io/Files.h"
#include "tests/support/BuildPaths.h"

namespace support {

using namespace engine;

// The process id keeps test programs that run at the same time out of each other's folder.
Stage::Stage() : folder_(format("%skvor-stage-%d/", ::testing::TempDir().c_str(), getpid())) {
    std::filesystem::create_directories(folder_);
    files::setAssetFolder(assetFolder());
    files::setSearchFolders({folder_});
    formerSink_ = setLogSink([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error)
            errors_.push_back(line);
    });
    director().setFrameSize({200, 100});
    director().runScene(Scene::create());
}

Stage::~Stage() {
    // Shutting down before the former sink returns lets errors logged on the way out still reach
    // errors_. The sink captures this, so it must be replaced before the object is gone.
    director().shutDown();
    setLogSink(formerSink_);
    files::setSearchFolders({});
    std::filesystem::remove_all(folder_);
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

void Stage::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        director().step(kFrame);
}

void Stage::tap(Point at) {
    touchDispatcher().begin(at);
    touchDispatcher().end(at);
}

void Stage::drag(Point from, Point to) {
    touchDispatcher().begin(from);
    touchDispatcher().move(to);
    // 30 frames of 1/30 s let the finger rest for a second.
    stepFrames(30);
    touchDispatcher().end(to);
}

void Stage::writeFile(const std::string& name, const std::string& content) const {
    ASSERT_TRUE(files::writeAtomically(scratchPath(name), content));
}

void Stage::writePicture(const std::string& name, const Image& image) const {
    ASSERT_TRUE(image.savePng(scratchPath(name)));
}

void Stage::writeWhitePicture(const std::string& name, int width, int height) const {
    writePicture(name, Image(width, height, {255, 255, 255, 255}));
}

bool Stage::loggedErrorAbout(const std::string& text) {
    // The exchange empties the list whatever the answer, so a false result discards the errors
    // too.
    return std::ranges::any_of(std::exchange(errors_, {}),
                               [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace support
