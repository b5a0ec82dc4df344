#pragma once

#include <string>

/// Music and sound effects. Having no audio device is not an error.
namespace engine::audio {

void playMusic(const std::string& file, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();
void setMusicVolume(float volume);

void playEffect(const std::string& file);
void stopAllEffects();
void setEffectsVolume(float volume);

/// Stops everything and closes the device.
void end();

}  // namespace engine::audio
