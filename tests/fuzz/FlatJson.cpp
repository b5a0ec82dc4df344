// The flat JSON objects exchanged with the publisher's SDK: what is read, and what is written and read back.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/platform/SimpleJson.h"

namespace {

using kvor::SimpleJson;

/// What the reader promises to take back unchanged: no structure, quoting or control characters.
bool isPlain(std::string_view text) {
    return !text.empty() && std::ranges::none_of(text, [](unsigned char c) {
        return c < ' ' || std::string_view(",:{}\"\\").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SimpleJson::Values read = SimpleJson::GetJsonData(text.c_str());

    SimpleJson written;
    for (const auto& [key, value] : read)
        written.Add(key, value);
    // The input's two halves as one more member.
    const std::string key = text.substr(0, size / 2);
    const std::string value = text.substr(size / 2);
    written.Add(key, value);
    written.Add(key + "#", static_cast<int>(size));

    const SimpleJson::Values again = SimpleJson::GetJsonData(written.GetJsonString().c_str());
    for (const auto& [name, content] : read) {
        if (isPlain(name) && isPlain(content) && name != key && name != key + "#" &&
            (!again.contains(name) || again.at(name) != content))
            std::abort();
    }
    if (isPlain(key) && isPlain(value) && (!again.contains(key) || again.at(key) != value))
        std::abort();
    return 0;
}
