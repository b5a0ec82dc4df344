#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/io/Files.h"

// For the engine's own readers. Everything here throws on malformed input.
namespace engine {

using Json = nlohmann::json;

inline Json readJson(const std::string& file) {
    const auto content = files::read(file);
    if (!content)
        throw std::runtime_error("no such file");
    return Json::parse(*content);
}

/// The elements of an array member that may be left out.
inline const Json::array_t& elementsOf(const Json& object, const char* key) {
    static const Json::array_t none;
    return object.contains(key) ? object[key].get_ref<const Json::array_t&>() : none;
}

inline void from_json(const Json& json, Point& point) {
    point = {json.at(0).get<float>(), json.at(1).get<float>()};
}

inline void from_json(const Json& json, Size& size) {
    size = {json.at(0).get<float>(), json.at(1).get<float>()};
}

inline void from_json(const Json& json, Rect& rect) {
    rect = {json.get<Point>(), Size{json.at(2).get<float>(), json.at(3).get<float>()}};
}

inline void from_json(const Json& json, Color& color) {
    color = {json.at(0).get<std::uint8_t>(), json.at(1).get<std::uint8_t>(), json.at(2).get<std::uint8_t>()};
}

}  // namespace engine
