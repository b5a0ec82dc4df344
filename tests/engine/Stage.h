#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

namespace support {

/// A running scene of 200 x 100, with a scratch folder that is searched before the assets.
/// A logged error fails the test unless the test claims it.
class Stage : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 30;

    Stage();
    ~Stage() override;

    static engine::Scene& scene() { return *engine::director().runningScene(); }
    static void stepFrames(int frames);
    static void tap(engine::Point at);
    /// The finger rests before it lifts, so that nothing is flung.
    static void drag(engine::Point from, engine::Point to);

    std::string scratchPath(const std::string& name) const { return folder_ + name; }
    void writeFile(const std::string& name, const std::string& content) const;
    void writePicture(const std::string& name, const engine::Image& image) const;
    void writeWhitePicture(const std::string& name, int width, int height) const;
    /// Whether an error mentioned the text; it claims all errors so far.
    bool loggedErrorAbout(const std::string& text);

private:
    std::string folder_;
    std::vector<std::string> errors_;
    engine::LogSink formerSink_;
};

}  // namespace support
