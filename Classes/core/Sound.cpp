/*
 * Plays effects and music as far as the player's switches allow, with `currentMusic` recording the
 * track last started. The background tracks play once each and `LoopBackGroundMusic`, called
 * repeatedly, starts the other when one ends; battle music repeats by itself.
 */
#include "core/Sound.h"

#include "core/GlobalData.h"
#include "core/LocalRecord.h"
#include "core/platform/AndroidSDK.h"
#include "engine/audio/Audio.h"

namespace kvor {

void playSound(const std::string& file) {
    if (settings().isSoundOn)
        audio::playEffect(file);
}

void GlobalData::ChangeToBackGroundMusic(eMusic music) {
    if (!settings().isMusicOn) {
        // The end of a battle counts even in silence: the background tracks do not start while one is on.
        if (currentMusic == eMusic::Battle)
            currentMusic = music;
        return;
    }
    audio::stopMusic();
    switch (music) {
        case eMusic::Background1: audio::playMusic("music/Background1.mp3", false); break;
        case eMusic::Background2: audio::playMusic("music/Background2.mp3", false); break;
        case eMusic::Battle: audio::playMusic("music/battle.mp3", true); break;
        // Leaves `currentMusic` unchanged, so after Background1 the next poll can go on to
        // Background2.
        case eMusic::None: return;
    }
    currentMusic = music;
}

void GlobalData::LoopBackGroundMusic() {
    const bool introEnded = AndroidSDK::isMusicOn;
    if (!introEnded || currentMusic == eMusic::Battle || audio::isMusicPlaying())
        return;
    // Background1 leads to Background2; Background2 and None both lead to Background1.
    ChangeToBackGroundMusic(currentMusic == eMusic::Background1 ? eMusic::Background2 : eMusic::Background1);
}

}  // namespace kvor
