#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/source/Color.h"
#include "tools/source/SourceError.h"

namespace packer {

struct Key {
    int frame = 0;
    /// Any of x, y, scaleX, scaleY, rotation and opacity.
    std::map<std::string, double> numbers;
    std::optional<Color> color;
    std::string picture;
    std::string ease;
};

struct Track {
    std::string picture;
    bool additive = false;
    std::array<double, 2> anchor = {0.5, 0.5};
    std::vector<Key> keys;
};

struct Movement {
    std::string name;
    int frames = 0;
    bool loop = false;
    std::vector<Track> tracks;
};

/// Keyframed sprite tracks, as the engine's armatures play them.
struct Animation {
    Location where;
    std::string name;
    std::string path;
    std::array<double, 2> size{};
    std::set<std::string> sheets;
    std::vector<Movement> movements;

    std::string json() const;
};

}  // namespace packer
