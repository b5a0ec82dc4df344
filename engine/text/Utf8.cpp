/*
 * Decodes one character per round: the leading one bits of the first byte give the length of the
 * sequence, and the bytes after it are consumed only if they are continuations.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        text.remove_prefix(1);
        if (length == 0) {
            characters += lead;
            continue;
        }
        const std::string_view rest = text.substr(0, length - 1);
        // Length 1 is a stray continuation byte. Only the lead has been removed so far, so
        // decoding resumes at the very next byte.
        if (length == 1 || length > 4 || rest.size() != length - 1 || !std::ranges::all_of(rest, isContinuation)) {
            characters += kReplacement;
            continue;
        }
        // E2 82 AC has length 3: the mask 0x0F leaves 2, and two steps of six bits give 0x20AC.
        char32_t character = lead & (0x7Fu >> length);
        for (const char byte : rest)
            character = character << 6 | (byte & 0x3F);
        characters += character;
        text.remove_prefix(rest.size());
    }
    return characters;
}

}  // namespace engine
