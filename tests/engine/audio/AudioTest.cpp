/*
 * Plays tiny generated sounds through SDL's dummy driver, or through one that does not exist, so
 * no sound card is needed. A test chooses its driver first, then plays and looks at the playing
 * state and the log.
 */
#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using namespace std::literals;

class AudioTest : public support::Stage {
protected:
    void useDriver(const char* driver) {
        // SDL reads this when it opens its audio, so it must be set before the first sound.
        setenv("SDL_AUDIODRIVER", driver, 1);
        // 256 samples of 8-bit mono silence at 8 kHz.
        writeFile("blip.wav",
                  "RIFF\x24\x01\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0"
                  "data\0\x01\0\0"s +
                      std::string(256, '\x80'));
    }
    // Puts the dummy driver back, so that a later test does not inherit the missing one.
    ~AudioTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(AudioTest, ATrackEndsUnlessItLoops) {
    useDriver("dummy");
    audio::playMusic("blip.wav", true);
    EXPECT_TRUE(audio::isMusicPlaying());

    audio::playMusic("blip.wav", false);
    // The sound lasts 256 / 8000 s, or 32 ms. The deadline only keeps a track that fails to end
    // from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (audio::isMusicPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(audio::isMusicPlaying());

    writeFile("noise.mp3", "not a sound");
    audio::playEffect("noise.mp3");
    EXPECT_TRUE(loggedErrorAbout("noise.mp3"));
}

TEST_F(AudioTest, HavingNoDeviceIsNoErrorButAMissingFileIs) {
    useDriver("none-such");
    audio::playMusic("blip.wav", true);
    audio::playEffect("blip.wav");
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_FALSE(loggedErrorAbout("blip"));

    audio::playEffect("absent.mp3");
    EXPECT_TRUE(loggedErrorAbout("absent.mp3"));
}

}  // namespace
}  // namespace engine
