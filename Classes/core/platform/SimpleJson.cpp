#include "core/platform/SimpleJson.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/base/Log.h"

namespace kvor {
namespace {

std::string inQuotes(const std::string& text) {
    std::string written = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            written += {'\\', c};
        else if (static_cast<unsigned char>(c) < ' ')
            written += engine::format("\\u%04x", c);
        else
            written += c;
    }
    return written + '"';
}

std::optional<std::string> withoutQuotes(const std::string& text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::nullopt;
    return text.substr(1, text.size() - 2);
}

void readMember(const std::string& member, SimpleJson::Values& values) {
    if (std::ranges::count(member, ':') != 1)
        return;
    const std::size_t colon = member.find(':');
    const std::string written = member.substr(colon + 1);
    const auto key = withoutQuotes(member.substr(0, colon));
    const auto value = written.find('"') == std::string::npos ? written : withoutQuotes(written);
    if (key && value && !written.empty())
        values[*key] = *value;
}

}  // namespace

void SimpleJson::Add(const std::string& key, bool value) {
    addMember(key, value ? "true" : "false");
}

void SimpleJson::Add(const std::string& key, int value) {
    addMember(key, std::to_string(value));
}

void SimpleJson::Add(const std::string& key, std::int64_t value) {
    addMember(key, std::to_string(value));
}

void SimpleJson::Add(const std::string& key, float value) {
    addMember(key, engine::format("%.2f", value));
}

void SimpleJson::Add(const std::string& key, const char* value) {
    addMember(key, inQuotes(value));
}

void SimpleJson::Add(const std::string& key, const std::string& value) {
    addMember(key, inQuotes(value));
}

void SimpleJson::addMember(const std::string& key, const std::string& writtenValue) {
    members_.push_back(inQuotes(key) + ":" + writtenValue);
}

std::string SimpleJson::GetJsonString() const {
    std::string joined;
    for (const std::string& member : members_)
        joined += (joined.empty() ? "" : ",") + member;
    return "{" + joined + "}";
}

SimpleJson::Values SimpleJson::GetJsonData(const char* text) {
    const std::string_view json = text;
    const std::size_t open = json.find('{');
    const std::size_t close = json.find('}');
    if (close == std::string_view::npos || close < open)
        return {};

    Values values;
    std::istringstream members(std::string(json.substr(open + 1, close - open - 1)));
    for (std::string member; std::getline(members, member, ',');)
        readMember(member, values);
    return values;
}

}  // namespace kvor
