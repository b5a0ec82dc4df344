/*
 * Turns lines of key:value items into a sorted map and back, leaving backslash escapes in place.
 */
#include "localserver/protocol/Message.h"

namespace localserver {

Message Message::parse(std::string_view line) {
    Message message;
    for (const auto& item : split(line, ',')) {
        // In "a:1,b:,a:2" the empty b is dropped and the later a wins.
        if (const auto halves = split(item, ':'); halves.size() == 2)
            message.items_[halves[0]] = halves[1];
    }
    return message;
}

std::string Message::line() const {
    return join(',', items_, [](const auto& item) { return fields(':', item.first, item.second); });
}

const std::string& Message::text(const std::string& key) const {
    // Static, so that the returned reference outlives the call.
    static const std::string absent;
    const auto found = items_.find(key);
    return found == items_.end() ? absent : found->second;
}

}  // namespace localserver
