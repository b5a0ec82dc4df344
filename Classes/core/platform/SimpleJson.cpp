#include "core/platform/SimpleJson.h"

#include <algorithm>
#include <cctype>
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

/// "\u00hh", which is how `inQuotes` writes a control character.
bool isControlEscape(std::string_view text) {
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    return text.size() >= 6 && text.substr(0, 4) == "\\u00" && hex(text[4]) && hex(text[5]);
}

/// Undoes what `inQuotes` writes, so that a value comes back as it was added.
std::string unescaped(std::string_view text) {
    std::string read;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '\\' && i + 1 < text.size();
        if (escape && (text[i + 1] == '"' || text[i + 1] == '\\')) {
            read += text[++i];
        } else if (escape && isControlEscape(text.substr(i))) {
            read += static_cast<char>(std::stoi(std::string(text.substr(i + 4, 2)), nullptr, 16));
            i += 5;
        } else {
            read += text[i];
        }
    }
    return read;
}

std::optional<std::string> withoutQuotes(const std::string& text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::nullopt;
    return unescaped(std::string_view(text).substr(1, text.size() - 2));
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
