/*
 * Expands statements into flat lists of timed voices. The first line gives a sound's name and
 * settings, and may hold a voice as well; the steps go through addRepeats to addVoice, where a
 * tone or noise becomes a cue, "play" becomes notes, and a template leads back to addSteps. A
 * Setting is passed by value on the way down, so starts add up and volumes multiply without
 * affecting neighbouring steps.
 */
#include "tools/sounds/SoundCompiler.h"

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr double kLongestSound = 600;

/// The start and the loudness that the enclosing templates add up to.
struct Setting {
    double start = 0;
    double volume = 1;
};

/// Reads hertz, or a note such as "A4", "F#3" or "Bb2".
double toFrequency(const std::string& text) {
    // A letter's position is its distance from C in semitones, and the dots stand for the black
    // keys: F is 5, A is 9.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        return text.empty() ? 0 : toNumber(text);
    const int accidental = (text[1] == '#') - (text[1] == 'b');
    const double octave = toNumber(text.substr(accidental == 0 ? 1 : 2));
    // "A4" gives 9 - 9 = 0 and so 440 Hz; "F#3" gives 5 + 1 - 9 - 12 = -15, about 185 Hz.
    const double semitonesFromA4 = static_cast<double>(kScale.find(text[0])) + accidental - 9 + 12 * (octave - 4);
    return 440 * std::exp2(semitonesFromA4 / 12);
}

Glide toGlide(const std::string& text) {
    const auto [from, to] = splitPair(text, "..");
    const Glide glide{toFrequency(from), toFrequency(to)};
    // Empty text passes as a glide of zeros, which means unused; a frequency that is given must be
    // positive.
    if (!text.empty() && (glide.from <= 0 || glide.to <= 0))
        throw std::runtime_error("a frequency must be above zero");
    return glide;
}

Wave toWave(const std::string& name) {
    // The order must match Wave, because the position found is cast to it.
    constexpr std::array<std::string_view, 5> kNames = {"sine", "triangle", "saw", "square", "noise"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end())
        throw std::runtime_error("unknown wave '" + name + "'");
    return static_cast<Wave>(found - kNames.begin());
}

Voice toVoice(const Scope& tone) {
    // The values are matched to Voice's fields by position, so both must keep the same order.
    return {toWave(tone.text("wave")),      toGlide(tone.text("pitch")), toGlide(tone.text("lowpass")),
            toGlide(tone.text("highpass")), tone.number("vibrato"),      tone.number("length"),
            tone.number("attack"),          tone.number("hold")};
}

/// Builds one sound from the script, which it borrows.
class SoundBuilder {
public:
    explicit SoundBuilder(const Script& script) : script_(script) {}

    Sound build(const Statement& statement) {
        const Scope scope(script_.palette, statement.variables);
        atLine(statement.where, [&] {
            Call head(statement.steps.front().words, scope);
            sound_.name = head.shift("a name");
            // The sound's own settings are taken out first; whatever remains on the line belongs
            // to its first voice.
            sound_.reverb = head.takeNumber("reverb", 0);
            sound_.level = head.takeNumber("level", 0.5);
            sound_.loop = head.takeNumber("loop", 0);
            if (head.unnamed.empty())
                head.expectNoMore();
            else
                addRepeats(std::move(head), {});
        });
        addSteps(std::span(statement.steps).subspan(1), scope, {});
        if (sound_.cues.empty())
            throw SourceError(statement.where, "a sound needs a voice");
        // This empties the builder, so each sound needs a new one.
        return std::move(sound_);
    }

private:
    void addSteps(std::span<const Step> steps, const Scope& scope, Setting setting) {
        const NestingGuard guard(depth_);
        for (const Step& step : steps)
            atLine(step.where, [&] { addRepeats(Call(step.words, scope), setting); });
    }

    void addRepeats(Call call, Setting setting) {
        const std::string name = call.shift("a voice");
        // A step with start=0.5 in a template played at 2 begins at 2.5, and volumes of 0.5 on
        // both levels give 0.25. Taking the words out keeps them away from the parameters bound
        // later.
        setting = {setting.start + call.takeNumber("start", 0), setting.volume * call.takeNumber("volume", 1)};
        const double repeats = call.takeNumber("repeat", 1);
        const double interval = call.takeNumber("every", 0);
        // With repeat=3 and every=0.5 the starts are 0, 0.5 and 1 after the first. The call is
        // copied for each round, since addVoice may change it.
        for (int i = 0; i < repeats; ++i, setting.start += interval)
            addVoice(name, call, setting);
    }

    void addVoice(const std::string& name, Call call, Setting setting) {
        static const Parameters kTone =
            parseParameters("pitch wave=sine vibrato=0 length=.3 attack=.005 hold=0 lowpass highpass");
        static const Parameters kPlay = parseParameters("instrument notes tempo=120 times=1 bar=0");
        const Scope empty(script_.palette);
        if (name == "tone" || name == "noise") {
            // Noise is a tone whose wave is fixed, even if the call names another.
            if (name == "noise")
                call.named["wave"] = name;
            const Voice voice = toVoice(call.bind(kTone, empty));
            // By now the start includes all enclosing templates and repeats, so the limit applies
            // to the voice's place in the whole sound.
            if (setting.start < 0 || voice.length <= 0 || setting.start + voice.length > kLongestSound)
                throw std::runtime_error("the voice's start or length is out of range");
            sound_.cues.push_back({voice, setting.start, setting.volume});
        } else if (name == "play") {
            addNotes(call.bind(kPlay, empty), setting);
        } else if (const auto found = script_.templates.find(name); found != script_.templates.end()) {
            addSteps(found->second.steps, call.bind(found->second.parameters, empty), setting);
        } else {
            throw std::runtime_error("unknown voice '" + name + "'");
        }
    }

    void addNotes(const Scope& play, Setting setting) {
        const double beat = 60 / play.number("tempo");
        // At tempo 120 a beat lasts 0.5 seconds, so bar=2 starts 2 * 4 * 0.5 = 4 seconds later.
        setting.start += play.number("bar") * kBeatsPerBar * beat;
        const std::vector<std::string> notes = splitWords({{}, play.text("notes")});
        for (int round = 0; round < play.number("times"); ++round) {
            for (const std::string& note : notes) {
                const std::vector<std::string> parts = split(note, ":");
                const double length = beat * (parts.size() > 1 ? toNumber(parts[1]) : 1);
                if (parts[0] != "-")
                    addChord(play.text("instrument"), parts[0], length, setting);
                // Rests move the time on too, and it carries over into the next round. At tempo
                // 120, "C4:2 - E4" starts E4 after 1 + 0.5 = 1.5 seconds.
                setting.start += length;
            }
        }
    }

    void addChord(const std::string& instrument, const std::string& chord, double length, Setting setting) {
        // The notes of a chord, such as "C4+E4", share one start and length. The instrument is
        // looked up like any other voice, so it can be a template that takes a pitch and a length.
        for (const std::string& pitch : split(chord, "+")) {
            Call note({}, Scope(script_.palette));
            note.named = {{"pitch", toText(toFrequency(pitch))}, {"length", toText(length)}};
            addVoice(instrument, std::move(note), setting);
        }
    }

    const Script& script_;
    Sound sound_;
    int depth_ = 0;
};

}  // namespace

std::vector<Sound> compileSounds(const Script& script, Problems& problems) {
    std::vector<Sound> sounds;
    UniqueNames names;
    for (const Statement& statement : script.statements) {
        problems.attempt([&] {
            Sound sound = SoundBuilder(script).build(statement);
            // The name is claimed after the build, so a sound that fails to build does not occupy
            // it.
            atLine(statement.where, [&] { names.claim(sound.name, statement.where); });
            sounds.push_back(std::move(sound));
        });
    }
    return sounds;
}

}  // namespace packer
