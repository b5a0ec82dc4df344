#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace localserver {

/// The non-empty pieces between separators. A separator behind a backslash does not split.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<int> splitNumbers(std::string_view text, char separator);

/// The number at the start of the text; 0 when there is none or it does not fit.
int toNumber(std::string_view text);

/// Protects free text from the separators of a message.
std::string escape(std::string_view text);

template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<int>(value));
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(static_cast<std::int64_t>(value));
    else
        return std::string(value);
}

/// `fields('|', 3, "a")` is "3|a". The client drops empty fields, so none may be empty.
template <class First, class... Rest>
std::string fields(char separator, const First& first, const Rest&... rest) {
    std::string text = toText(first);
    ((text += separator, text += toText(rest)), ...);
    return text;
}

template <class Range, class Format>
std::string join(char separator, const Range& items, Format format) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty())
            text += separator;
        text += toText(format(item));
    }
    return text;
}

template <class Range>
std::string join(char separator, const Range& items) {
    return join(separator, items, [](const auto& item) { return item; });
}

}  // namespace localserver
