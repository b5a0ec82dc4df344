#pragma once

#include <map>
#include <string>
#include <string_view>

#include "localserver/protocol/Text.h"

namespace localserver {

/// One line of key:value items, going either way.
class Message {
public:
    Message() = default;
    explicit Message(const std::string& name) { set("n", name); }

    /// Drops items that are not exactly a key and a value.
    static Message parse(std::string_view line);
    std::string line() const;

    const std::string& name() const { return text("n"); }
    bool has(const std::string& key) const { return items_.contains(key); }
    /// Empty or 0 for an absent key.
    const std::string& text(const std::string& key) const;
    int number(const std::string& key) const { return toNumber(text(key)); }

    template <class T>
    Message& set(const std::string& key, const T& value) {
        items_[key] = toText(value);
        return *this;
    }

private:
    std::map<std::string, std::string> items_;
};

}  // namespace localserver
