#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace kvor {

/// The pieces of a list inside a message value. A piece that is not there reads as "" or 0.
class Fields {
public:
    /// Empty pieces are dropped, and a separator after a backslash does not split.
    Fields(const std::string& text, const std::string& separator);

    const std::string& text(std::size_t index) const;
    int number(std::size_t index) const;
    std::int64_t number64(std::size_t index) const;
    /// One piece, split again.
    Fields list(std::size_t index, const std::string& separator) const;

    const std::vector<std::string>& texts() const { return pieces_; }
    std::vector<int> numbers() const;
    /// Every piece, split again.
    std::vector<Fields> records(const std::string& separator) const;

    std::size_t size() const { return pieces_.size(); }
    bool empty() const { return pieces_.empty(); }
    auto begin() const { return pieces_.begin(); }
    auto end() const { return pieces_.end(); }

private:
    std::vector<std::string> pieces_;
};

/// A request or a reply: values by key, in byte order of the keys. An absent key reads as "" or 0.
class ServiceMessage {
public:
    struct Item {
        Item(std::string name, std::string text);
        Item(std::string name, std::int64_t number);

        std::string key;
        std::string value;
    };

    ServiceMessage() = default;
    /// `{{"n", "shop"}, {"goodsID", 3}}`
    ServiceMessage(std::initializer_list<Item> items);

    void set(const std::string& key, std::string text);
    void set(const std::string& key, std::int64_t number);

    bool has(const std::string& key) const;
    const std::string& text(const std::string& key) const;
    int number(const std::string& key) const;
    std::int64_t number64(const std::string& key) const;
    /// "1|2|3" is `list(key, "|")`.
    Fields list(const std::string& key, const std::string& separator) const;
    /// "1|a;2|b" is `records(key, ";", "|")`.
    std::vector<Fields> records(const std::string& key, const std::string& between,
                                const std::string& within) const;

    const std::string& name() const;
    /// The "result" as a number, so 0 also for "ok" or none at all.
    int resultCode() const;
    /// Whether the "result" is exactly "0".
    bool succeeded() const;

    const std::map<std::string, std::string>& items() const { return items_; }

private:
    std::map<std::string, std::string> items_;
};

/// "key:value,key:value". Nothing is escaped.
std::string buildMessageText(const ServiceMessage& message);

/// Drops every item that is not exactly a key and a value; of two with one key the last counts.
ServiceMessage parseMessageText(const std::string& text);

/// The value of a message text's first "n" item, or "".
std::string getFunctionName(const std::string& text);

}  // namespace kvor
