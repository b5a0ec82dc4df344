/*
 * Turns flat "key:value,key:value" text into a map and back, and reads the stored values as text,
 * numbers or nested lists. Splitting goes through Fields, both for whole messages and for the
 * lists inside one value, while ServiceMessage keeps the plain strings and converts them on each
 * read. A missing key and an empty value look alike to the readers, so a caller that must tell
 * them apart asks has() first.
 */
#include "server/ServiceMessage.h"

#include "core/GlobalData.h"

namespace kvor {
namespace {

// The text() methods return references, so what stands in for a missing value has to outlive the
// call.
const std::string kAbsent;

std::vector<Fields> itemsOf(const std::string& text) {
    // In "n:shop,flag,id:3" the piece "flag" has no value and is erased. A value holding a colon
    // makes three pieces and is erased too.
    std::vector<Fields> items = Fields(text, ",").records(":");
    std::erase_if(items, [](const Fields& item) { return item.size() != 2; });
    return items;
}

}  // namespace

Fields::Fields(const std::string& text, const std::string& separator)
    : pieces_(GlobalData::splite(text, separator)) {}

const std::string& Fields::text(std::size_t index) const {
    return index < pieces_.size() ? pieces_[index] : kAbsent;
}

int Fields::number(std::size_t index) const {
    return GlobalData::string2int(text(index));
}

std::int64_t Fields::number64(std::size_t index) const {
    return GlobalData::string2int64(text(index));
}

Fields Fields::list(std::size_t index, const std::string& separator) const {
    return {text(index), separator};
}

std::vector<int> Fields::numbers() const {
    std::vector<int> all;
    for (const std::string& piece : pieces_)
        all.push_back(GlobalData::string2int(piece));
    return all;
}

std::vector<Fields> Fields::records(const std::string& separator) const {
    std::vector<Fields> all;
    for (const std::string& piece : pieces_)
        all.emplace_back(piece, separator);
    return all;
}

ServiceMessage::Item::Item(std::string name, std::string text) : key(std::move(name)), value(std::move(text)) {}

ServiceMessage::Item::Item(std::string name, std::int64_t number) : Item(std::move(name), std::to_string(number)) {}

ServiceMessage::ServiceMessage(std::initializer_list<Item> items) {
    for (const Item& item : items)
        set(item.key, item.value);
}

void ServiceMessage::set(const std::string& key, std::string text) {
    items_[key] = std::move(text);
}

void ServiceMessage::set(const std::string& key, std::int64_t number) {
    set(key, std::to_string(number));
}

bool ServiceMessage::has(const std::string& key) const {
    return items_.contains(key);
}

const std::string& ServiceMessage::text(const std::string& key) const {
    const auto found = items_.find(key);
    return found == items_.end() ? kAbsent : found->second;
}

int ServiceMessage::number(const std::string& key) const {
    return GlobalData::string2int(text(key));
}

std::int64_t ServiceMessage::number64(const std::string& key) const {
    return GlobalData::string2int64(text(key));
}

Fields ServiceMessage::list(const std::string& key, const std::string& separator) const {
    return {text(key), separator};
}

std::vector<Fields> ServiceMessage::records(const std::string& key, const std::string& between,
                                            const std::string& within) const {
    // The outer separator has to split first; each resulting piece is then split by the inner one.
    return list(key, between).records(within);
}

const std::string& ServiceMessage::name() const {
    return text("n");
}

int ServiceMessage::resultCode() const {
    return number("result");
}

bool ServiceMessage::succeeded() const {
    // Compared as text, because a missing or non-numeric result would also read as the number 0.
    return text("result") == "0";
}

std::string buildMessageText(const ServiceMessage& message) {
    std::string text;
    for (const auto& [key, value] : message.items()) {
        // Each item adds at least its colon, so the text is empty before the first item and not
        // after it.
        if (!text.empty())
            text += ',';
        text += key + ':' + value;
    }
    return text;
}

ServiceMessage parseMessageText(const std::string& text) {
    ServiceMessage message;
    for (const Fields& item : itemsOf(text))
        message.set(item.text(0), item.text(1));
    return message;
}

std::string getFunctionName(const std::string& text) {
    // Stops at the first match without building a map, so "n:a,n:b" gives "a" here, while
    // parseMessageText keeps "b".
    for (const Fields& item : itemsOf(text)) {
        if (item.text(0) == "n")
            return item.text(1);
    }
    return {};
}

}  // namespace kvor
