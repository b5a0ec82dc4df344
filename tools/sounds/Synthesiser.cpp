/*
 * Renders a sound into mono samples and packs samples into an MP3 file. Each distinct voice is
 * computed once, by running an oscillator through optional filters and an envelope, and is then
 * added to the sum at the start of every cue that uses it. Reverb, loop folding and scaling follow
 * in that order: reverb lengthens the buffer, folding brings what lies past the loop's end back to
 * its beginning, and scaling comes last because both change the peak.
 */
#include "tools/sounds/Synthesiser.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <utility>

#include "tools/source/Random.h"

namespace packer {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kVibratoHertz = 5.2;
constexpr double kReverbTail = 1.2;
// Pitch and cut-offs are worked out once per 32 samples, about 0.7 ms, which spares a pow, sin and
// tan for every sample.
constexpr size_t kSamplesPerControlStep = 32;
constexpr int kKilobitsPerSecond = 96;

// Rounds down, so a time shorter than one sample gives 0. Times must not be negative.
size_t toSamples(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

// Glides by equal ratios in equal times: from 100 to 400 it is at 200 halfway. A start of 0 means
// "unused" and must not reach the division.
double frequencyAt(Glide glide, double progress) {
    return glide.from == 0 ? 0 : glide.from * std::pow(glide.to / glide.from, progress);
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    // The tangent grows without bound towards half the sample rate, so the cut-off stops at 0.49
    // of it, 21609 Hz.
    void tune(double hertz) { gain_ = std::tan(kPi * std::min(hertz / kSampleRate, 0.49)); }

    // Solves the feedback loop for the current sample, then advances both integrators. It changes
    // the filter's state, so call either this or lowpass() once per sample, not both.
    double highpass(double input) {
        const double high = (input - (kDamping + gain_) * band_ - low_) / (1 + gain_ * (kDamping + gain_));
        const double band = gain_ * high + band_;
        lowOutput_ = gain_ * band + low_;
        band_ = band + gain_ * high;
        low_ = lowOutput_ + gain_ * band;
        return high;
    }

    double lowpass(double input) {
        highpass(input);
        return lowOutput_;
    }

private:
    // This damping gives the Butterworth response, flat up to the cut-off without a resonant peak.
    static constexpr double kDamping = std::numbers::sqrt2;
    double gain_ = 0;
    double band_ = 0;
    double low_ = 0;
    double lowOutput_ = 0;
};

/// A saw wave whose jump is smoothed over one sample, against aliasing.
double saw(double phase, double step) {
    // Each term acts only within one step of the jump, and step must be above 0. With step 0.1 and
    // phase 0.05, afterJump is 0.5 and the plain -0.9 becomes -0.65.
    const double afterJump = std::max(1 - phase / step, 0.0);
    const double beforeJump = std::max(1 - (1 - phase) / step, 0.0);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

double oscillate(Wave wave, double phase, double step, Random& random) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Saw: return saw(phase, step);
        // Two saws half a period apart cancel each other's slope: at phase 0.25 this is -0.5 - 0.5
        // = -1, at 0.75 it is 1.
        case Wave::Square: return saw(phase, step) - saw(std::fmod(phase + 0.5, 1), step);
        case Wave::Noise: return random.between(-1, 1);
    }
    return 0;
}

// Rises linearly, holds, then falls along a cubic curve to 0 at the voice's end. With attack 0.1,
// hold 0.2 and length 1.3, the fall starts at 0.3; at 0.8 half of it is left, which gives 0.125.
double envelope(const Voice& voice, double time) {
    const double rise = time < voice.attack ? time / voice.attack : 1;
    // The fall takes at least the last 5% of the voice, so the divisor below stays above 0 and the
    // sound doesn't break off.
    const double decayStart = std::min(voice.attack + voice.hold, voice.length * 0.95);
    const double left = std::min((voice.length - time) / (voice.length - decayStart), 1.0);
    return rise * left * left * left;
}

Samples renderVoice(const Voice& voice) {
    Samples samples(toSamples(voice.length));
    // Seeding with the length makes the noise of a voice the same in every run.
    Random random(samples.size());
    Filter lowpass;
    Filter highpass;
    double phase = 0;
    double step = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // This also holds for sample 0, so the step and both filters are set before their first
        // use.
        if (i % kSamplesPerControlStep == 0) {
            const double progress = time / voice.length;
            const double wobble = 1 + voice.vibrato * std::sin(2 * kPi * kVibratoHertz * time);
            // The lower limit of 1 Hz keeps the step above 0, since saw() divides by it.
            step = std::max(frequencyAt(voice.pitch, progress) * wobble, 1.0) / kSampleRate;
            lowpass.tune(frequencyAt(voice.lowpass, progress));
            highpass.tune(frequencyAt(voice.highpass, progress));
        }
        double value = oscillate(voice.wave, phase, step, random);
        if (voice.lowpass.from > 0)
            value = lowpass.lowpass(value);
        if (voice.highpass.from > 0)
            value = highpass.highpass(value);
        samples[i] = static_cast<float>(value * envelope(voice, time));
        // Keeps the phase from 0 up to 1: 0.9 with a step of 0.3 goes to 0.2.
        phase += step - std::floor(phase + step);
    }
    return samples;
}

Samples mix(const std::vector<Cue>& cues) {
    // A tune plays the same few notes over and over.
    std::map<Voice, Samples> rendered;
    Samples sum;
    for (const Cue& cue : cues) {
        // A new key gets an empty buffer, which marks the voice as not rendered yet.
        Samples& voice = rendered[cue.voice];
        if (voice.empty())
            voice = renderVoice(cue.voice);
        const size_t start = toSamples(cue.start);
        // The sum only ever grows, so cues may overlap and come in any order.
        sum.resize(std::max(sum.size(), start + voice.size()));
        for (size_t i = 0; i < voice.size(); ++i)
            sum[start + i] += voice[i] * static_cast<float>(cue.volume);
    }
    return sum;
}

/// A Schroeder reverberator: damped echoes side by side, blurred by all-pass stages.
void addReverb(Samples& samples, float amount) {
    // Keeps the fading echoes clear of denormal numbers, which are very slow.
    constexpr float kFloor = 1e-12f;
    // Room for the echoes to die away after the last note.
    samples.resize(samples.size() + toSamples(kReverbTail));
    Samples wet(samples.size());
    // The delays, 32 to 58 ms, share no common factor, so the echoes of different lines seldom
    // coincide.
    for (const size_t delay : {1427, 1637, 1871, 2053, 2311, 2539}) {
        Samples line(delay);
        float damped = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // The slot still holds what was written one delay ago; it has to be read before it is
            // overwritten below.
            float& echo = line[i % delay];
            wet[i] += echo;
            // Smoothing dulls each repeat a little more, and the feedback of 0.78 below makes the
            // repeats fade.
            damped += 0.6f * (echo - damped);
            echo = samples[i] + 0.78f * damped + kFloor;
        }
    }
    for (const size_t delay : {556, 341, 225}) {
        Samples line(delay);
        for (size_t i = 0; i < wet.size(); ++i) {
            const float stored = wet[i] + 0.5f * line[i % delay];
            // Sends out the old content of the slot while the new one goes in. Feeding 0.5 forward
            // and back with opposite signs spreads echoes in time but leaves the level of each
            // frequency alone.
            wet[i] = std::exchange(line[i % delay], stored) - 0.5f * stored;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += amount * 0.3f * wet[i];
}

// Adds what rings on past the loop's end to its start, so that the repeat sounds continuous: with
// length 100, sample 230 lands on 30. A shorter sound is padded with silence. The length must not
// be 0.
void foldIntoLoop(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void normalise(Samples& samples, float level) {
    // The tiny starting peak keeps silence from causing a division by zero.
    float peak = 1e-6f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (float& sample : samples)
        sample *= level / peak;
}

}  // namespace

Samples synthesise(const Sound& sound) {
    Samples samples = mix(sound.cues);
    if (sound.reverb > 0)
        addReverb(samples, static_cast<float>(sound.reverb));
    // A loop shorter than one sample would round to length 0, by which folding cannot take a
    // remainder.
    if (sound.loop > 0 && toSamples(sound.loop) > 0)
        foldIntoLoop(samples, toSamples(sound.loop));
    normalise(samples, static_cast<float>(std::min(sound.level, 1.0)));
    return samples;
}

std::string encodeMp3(const Samples& samples) {
    // LAME fills global tables while an encoder is set up.
    static std::mutex setUpMutex;
    // Only the set-up is serialised; each call then encodes with its own encoder, so calls can run
    // side by side.
    std::unique_lock lock(setUpMutex);
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    lame_set_quality(encoder.get(), 7);
    // Otherwise LAME puts a placeholder frame first, which would have to be filled in after
    // encoding.
    lame_set_bWriteVbrTag(encoder.get(), 0);
    if (lame_init_params(encoder.get()) < 0)
        throw std::runtime_error("cannot set up the MP3 encoder");
    lock.unlock();

    const auto count = static_cast<int>(samples.size());
    // The worst case that LAME documents, and as much again for the flush.
    const int capacity = count + count / 4 + 2 * 7200;
    std::vector<unsigned char> file(capacity);
    const int body =
        lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(), count, file.data(), capacity);
    // A failed encode skips the flush and passes its negative code on to the one check below. The
    // flush writes the frames LAME still holds right behind the body.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), file.data() + body, capacity - body);
    if (tail < 0)
        throw std::runtime_error("cannot encode an MP3 file");
    return {file.begin(), file.begin() + body + tail};
}

}  // namespace packer
