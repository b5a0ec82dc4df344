#pragma once

#include <compare>
#include <string>
#include <vector>

namespace packer {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// A frequency that moves evenly in pitch over a voice's length. Zero means unused.
struct Glide {
    double from = 0;
    double to = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the defaulted comparison for a null.
    auto operator<=>(const Glide&) const = default;
};

/// One oscillator with its filters and envelope. Times are seconds.
struct Voice {
    Wave wave = Wave::Sine;
    Glide pitch;
    Glide lowpass;
    Glide highpass;
    double vibrato = 0;
    double length = 0;
    double attack = 0;
    double hold = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the defaulted comparison for a null.
    auto operator<=>(const Voice&) const = default;
};

struct Cue {
    Voice voice;
    double start = 0;
    double volume = 1;
};

/// An effect or a tune, ready to be synthesised.
struct Sound {
    std::string name;
    double reverb = 0;
    double level = 0;
    double loop = 0;
    std::vector<Cue> cues;

    /// Everything its samples depend on.
    std::string recipe() const;
};

}  // namespace packer
