/*
 * Plays one piece of music and overlapping effects through SDL_mixer. Shared state holds the
 * device, the volumes and the loaded sounds. The device opens when the first existing file is to
 * be played; volumes set earlier are stored and applied then. Effects stay loaded for reuse until
 * `end`, which frees everything and returns to the closed state.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;
// SDL_mixer gives -1 a different meaning in each call, hence three names for one number.
constexpr int kEveryChannel = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kForever = -1;

struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

// Absent differs from Closed so that a failed opening is not tried again with every sound.
enum class Device { Closed, Open, Absent };

struct Mixer {
    Device device = Device::Closed;
    int musicVolume = MIX_MAX_VOLUME;
    int effectsVolume = MIX_MAX_VOLUME;
    std::unique_ptr<Mix_Music, Free> music;
    // Channels play straight from these chunks, so they must outlive the playback.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
};

Mixer& mixer() {
    return immortal<Mixer>();
}

bool isOpen() {
    return mixer().device == Device::Open;
}

void applyVolumes() {
    if (!isOpen())
        return;
    Mix_VolumeMusic(mixer().musicVolume);
    Mix_Volume(kEveryChannel, mixer().effectsVolume);
}

Device openDevice() {
    // Signals belong to the shell, also when sound is the first thing to start SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
            Mix_AllocateChannels(kEffectChannels);
            return Device::Open;
        }
        // Balances the successful start of the subsystem when only the mixer failed to open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logInfo("Playing without sound: %s", SDL_GetError());
    return Device::Absent;
}

// The device opens with the first sound. A missing file is a defect even where nothing can be heard.
bool prepareToPlay(const std::string& file) {
    if (!files::exists(file)) {
        logError("Missing sound %s", file.c_str());
        return false;
    }
    if (mixer().device == Device::Closed) {
        mixer().device = openDevice();
        applyVolumes();
    }
    return isOpen();
}

void reportUnreadable(const std::string& file) {
    logError("Cannot read the sound %s: %s", file.c_str(), Mix_GetError());
}

Mix_Chunk* loadEffect(const std::string& file) {
    // Closed here, because the mixer leaves the stream of a corrupt file open.
    const std::unique_ptr<SDL_RWops, Free> stream(SDL_RWFromFile(files::fullPath(file).c_str(), "rb"));
    // The effect is decoded completely here, so the stream may close on return.
    return Mix_LoadWAV_RW(stream.get(), SDL_FALSE);
}

// SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

}  // namespace

void playMusic(const std::string& file, bool loop) {
    // Comes before the file check, so the old music ends even when the new file is missing.
    stopMusic();
    if (!prepareToPlay(file))
        return;
    mixer().music.reset(Mix_LoadMUS(files::fullPath(file).c_str()));
    // For music the number counts plays, so 1 means once.
    if (!mixer().music || Mix_PlayMusic(mixer().music.get(), loop ? kForever : 1) != 0)
        reportUnreadable(file);
}

void stopMusic() {
    // Freeing the music also halts it. With nothing loaded this does nothing, so no device is
    // needed.
    mixer().music.reset();
}

void pauseMusic() {
    if (isOpen())
        Mix_PauseMusic();
}

void resumeMusic() {
    if (isOpen())
        Mix_ResumeMusic();
}

bool isMusicPlaying() {
    // Paused music still counts as playing.
    return isOpen() && Mix_PlayingMusic() != 0;
}

void setMusicVolume(float volume) {
    mixer().musicVolume = toMixerVolume(volume);
    applyVolumes();
}

void playEffect(const std::string& file) {
    if (!prepareToPlay(file))
        return;
    // A failed load leaves an empty entry, so the next call tries the file again.
    auto& effect = mixer().effects[file];
    if (!effect)
        effect.reset(loadEffect(file));
    // For effects the number counts repeats, so 0 means once. When all 16 channels are busy the
    // effect is dropped.
    if (effect)
        Mix_PlayChannel(kAnyFreeChannel, effect.get(), 0);
    else
        reportUnreadable(file);
}

void stopAllEffects() {
    if (isOpen())
        Mix_HaltChannel(kEveryChannel);
}

void setEffectsVolume(float volume) {
    mixer().effectsVolume = toMixerVolume(volume);
    applyVolumes();
}

void end() {
    // Remembered first, because the reset below clears it.
    const bool wasOpen = isOpen();
    // Sounds must be freed while the mixer is still open. The reset also puts the volumes back to
    // full and lets a later sound open the device again.
    mixer() = {};
    if (wasOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace engine::audio
