#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// How a value travels to a key from the one before.
enum class Ease { Linear, In, Out, InOut, Step };

/// One property over time. It holds its first value before its first key and its last after the last.
struct Curve {
    struct Key {
        float frame;
        float value;
        Ease ease;
    };

    std::vector<Key> keys;

    float valueAt(float frame, float fallback) const;
};

/// The life of one sprite, which is shown from `firstFrame` to `lastFrame`.
struct Track {
    struct PictureKey {
        float frame;
        std::string picture;
    };

    std::string picture;
    std::vector<PictureKey> pictureKeys;
    Blend blend = Blend::Normal;
    Point anchor;
    float firstFrame = 0;
    float lastFrame = 0;
    Curve x, y, scaleX, scaleY, rotation, opacity, red, green, blue;

    const std::string& pictureAt(float frame) const;
};

/// Tracks are drawn in order.
struct Movement {
    std::string name;
    int frames = 0;
    bool loop = false;
    std::vector<Track> tracks;
};

/// The content of a description file, shared by the armatures made from it.
///
///     {"name", "size": [w, h], "sheets": [paths], "movements": [{"name", "frames", "loop", "tracks": [
///         {"picture", "blend": normal|additive, "anchor": [x, y], "keys": [
///             {"frame", "x", "y", "scaleX", "scaleY", "rotation", "opacity", "color": [r, g, b], "picture",
///              "ease": linear|in|out|inout|step}]}]}]}
///
/// A key names only the properties it sets. A track with fewer than two keys is always shown.
struct ArmatureData {
    std::string name;
    Size size;
    std::vector<std::string> sheets;
    std::vector<Movement> movements;

    /// Throws when the file is missing or malformed.
    static ArmatureData read(const std::string& file);
    /// The same for the content of such a file.
    static ArmatureData parse(const std::string& content);
};

}  // namespace engine
