/*
 * Reads a JSON description into movements, tracks and curves, and samples them at a given frame.
 * Reading sorts a track's keys by frame and hands their properties out to separate curves;
 * sampling then finds its place by binary search, which depends on that order. Missing required
 * fields and unknown ease names throw, so a description is read whole or not at all.
 */
#include "engine/animation/ArmatureData.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "engine/io/Json.h"

namespace engine {
namespace {

// Properties held as one number each. Colour and picture have other shapes and are handled apart
// in `addKey`.
constexpr std::array<std::pair<const char*, Curve Track::*>, 6> kNumericProperties{{
    {"x", &Track::x},
    {"y", &Track::y},
    {"scaleX", &Track::scaleX},
    {"scaleY", &Track::scaleY},
    {"rotation", &Track::rotation},
    {"opacity", &Track::opacity},
}};

// At t = 0.5, In gives 0.25, Out 0.75 and InOut 0.5. Step stays at 0, which holds the previous
// value until the next key itself is reached.
float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::Step: return 0;
    }
    return t;
}

Ease easeNamed(const std::string& name) {
    static const std::map<std::string, Ease> kEases{{"linear", Ease::Linear},
                                                    {"in", Ease::In},
                                                    {"out", Ease::Out},
                                                    {"inout", Ease::InOut},
                                                    {"step", Ease::Step}};
    return kEases.at(name);
}

float frameOf(const Json& key) {
    return key.at("frame");
}

// A curve gets a key only where the property is named, so x keyed at 0 and 20 runs straight past a
// key at 10 that sets only opacity. The ease shapes the stretch leading up to this key.
void addKey(const Json& key, Track& track) {
    const float frame = frameOf(key);
    const Ease ease = easeNamed(key.value("ease", "linear"));
    for (const auto& [name, curve] : kNumericProperties) {
        if (const auto value = key.find(name); value != key.end())
            (track.*curve).keys.push_back({frame, *value, ease});
    }
    if (key.contains("color")) {
        track.red.keys.push_back({frame, key["color"].at(0), ease});
        track.green.keys.push_back({frame, key["color"].at(1), ease});
        track.blue.keys.push_back({frame, key["color"].at(2), ease});
    }
    if (key.contains("picture"))
        track.pictureKeys.push_back({frame, key["picture"]});
}

Track readTrack(const Json& json) {
    Track track;
    track.picture = json.value("picture", "");
    track.blend = json.value("blend", "normal") == "additive" ? Blend::Additive : Blend::Normal;
    track.anchor = json.value("anchor", Anchor::Centre);

    // Sorted by reference: a copy of the keys would cost more than reading them.
    std::vector<const Json*> keys;
    for (const Json& key : elementsOf(json, "keys"))
        keys.push_back(&key);
    // Stable, so keys on the same frame keep their file order. Two x keys at frame 10 thus make a
    // jump: the first ends the approach, the last holds from frame 10 on.
    std::ranges::stable_sort(keys, {}, [](const Json* key) { return frameOf(*key); });
    for (const Json* key : keys)
        addKey(*key, track);
    // A single key gives no span of time, so such a track gets an endless one. Otherwise the
    // outermost keys bound it, whatever properties they name.
    const bool alwaysShown = keys.size() < 2;
    track.firstFrame = alwaysShown ? 0 : frameOf(*keys.front());
    track.lastFrame = alwaysShown ? std::numeric_limits<float>::infinity() : frameOf(*keys.back());
    return track;
}

Movement readMovement(const Json& json) {
    Movement movement{
        json.value("name", ""), std::max(json.at("frames").get<int>(), 0), json.value("loop", false), {}};
    for (const Json& track : elementsOf(json, "tracks"))
        movement.tracks.push_back(readTrack(track));
    return movement;
}

}  // namespace

float Curve::valueAt(float frame, float fallback) const {
    if (keys.empty())
        return fallback;
    // Finds the first key strictly after the frame, so a key exactly on the frame counts as
    // already reached.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    // Never divides by zero: the next key lies after `frame` and the previous one at or before it.
    // From 0 at frame 10 to 100 at frame 20 with Ease::In, frame 15 gives progress 0.5, eased to
    // 0.25, and the value 25.
    const float progress = (frame - previous.frame) / (next->frame - previous.frame);
    return std::lerp(previous.value, next->value, eased(next->ease, progress));
}

// Pictures switch without blending. Before the first picture key the track's own picture applies.
const std::string& Track::pictureAt(float frame) const {
    const auto next = std::ranges::upper_bound(pictureKeys, frame, {}, &PictureKey::frame);
    return next == pictureKeys.begin() ? picture : std::prev(next)->picture;
}

ArmatureData ArmatureData::read(const std::string& file) {
    const auto content = files::read(file);
    if (!content)
        throw std::runtime_error("no such file");
    return parse(*content);
}

// Movements keep their file order, since playback chooses them by index.
ArmatureData ArmatureData::parse(const std::string& content) {
    const Json json = Json::parse(content);
    ArmatureData data{
        json.at("name"), json.value("size", Size{}), json.value("sheets", std::vector<std::string>{}), {}};
    for (const Json& movement : json.at("movements"))
        data.movements.push_back(readMovement(movement));
    return data;
}

}  // namespace engine
