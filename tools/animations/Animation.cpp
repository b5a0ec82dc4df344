/*
 * Turns an animation into a single line of JSON, going from its movements down to tracks and keys
 * through to_json overloads that the library calls for the nested lists.
 */
#include "tools/animations/Animation.h"

#include <nlohmann/json.hpp>

namespace packer {

using nlohmann::json;

// The JSON library finds these by their name.
static void to_json(json& out, const Key& key) {
    // An empty map still makes an object, so the fields below can be added. What a key does not
    // set is left out.
    out = key.numbers;
    out["frame"] = key.frame;
    if (key.color)
        out["color"] = {key.color->channels[0], key.color->channels[1], key.color->channels[2]};
    if (!key.picture.empty())
        out["picture"] = key.picture;
    if (!key.ease.empty())
        out["ease"] = key.ease;
}

static void to_json(json& out, const Track& track) {
    out = {{"picture", track.picture},
           {"blend", track.additive ? "additive" : "normal"},
           {"anchor", track.anchor},
           {"keys", track.keys}};
}

static void to_json(json& out, const Movement& movement) {
    out = {
        {"name", movement.name}, {"frames", movement.frames}, {"loop", movement.loop}, {"tracks", movement.tracks}};
}

std::string Animation::json() const {
    // The qualified name is needed, because inside the class json means this method.
    return nlohmann::json{{"name", name}, {"size", size}, {"sheets", sheets}, {"movements", movements}}.dump();
}

}  // namespace packer
