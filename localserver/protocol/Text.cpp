/*
 * Cuts and escapes the text that messages are made of, and reads numbers leniently instead of
 * failing.
 */
#include "localserver/protocol/Text.h"

#include <charconv>

namespace localserver {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Runs one past the end so that the last piece is closed too; "a,,b" gives a and b.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool ends = i == text.size() || (text[i] == separator && (i == 0 || text[i - 1] != '\\'));
        if (!ends)
            continue;
        if (i > start)
            pieces.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    return pieces;
}

std::vector<int> splitNumbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    // Empty pieces vanish, so later numbers move up; an unreadable piece counts as 0.
    for (const auto& piece : split(text, separator))
        numbers.push_back(toNumber(piece));
    return numbers;
}

int toNumber(std::string_view text) {
    int number = 0;
    // Leaves number at 0 on failure; "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string escape(std::string_view text) {
    constexpr std::string_view kSpecial = "\\[]{}'\":,";
    std::string escaped;
    for (const char character : text) {
        if (kSpecial.find(character) != std::string_view::npos)
            escaped += '\\';
        escaped += character;
    }
    // `split` looks back one character only, so a final backslash would hide the separator after
    // it.
    if (escaped.ends_with('\\'))
        escaped += ' ';
    return escaped;
}

}  // namespace localserver
