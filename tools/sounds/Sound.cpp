/*
 * Writes a sound's settings, then thirteen numbers for each cue, as one line separated by spaces;
 * the name is left out, so sounds that differ only in name share a recipe.
 */
#include "tools/sounds/Sound.h"

#include <sstream>

namespace packer {

std::string Sound::recipe() const {
    std::ostringstream text;
    text << reverb << ' ' << level << ' ' << loop;
    for (const auto& [voice, start, volume] : cues) {
        for (const double value : {static_cast<double>(voice.wave), voice.pitch.from, voice.pitch.to,
                                   voice.lowpass.from, voice.lowpass.to, voice.highpass.from, voice.highpass.to,
                                   voice.vibrato, voice.length, voice.attack, voice.hold, start, volume})
            text << ' ' << value;
    }
    return text.str();
}

}  // namespace packer
