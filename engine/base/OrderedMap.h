#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>
#include <vector>

namespace engine {

/// A dictionary that iterates in insertion order. Setting a key again moves it to the end.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = delete;
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap&) = delete;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    Value& set(Key key, Value value) {
        erase(key);
        index_[key] = entries_.emplace(entries_.end(), key, std::move(value));
        return entries_.back().second;
    }

    bool erase(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end())
            return false;
        entries_.erase(found->second);
        index_.erase(found);
        return true;
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }

    /// Null when the key is absent. The pointer lasts until that key is erased or set again.
    Value* find(const Key& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const Value* find(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    bool contains(const Key& key) const { return index_.contains(key); }

    /// A snapshot, for loops that change the map.
    std::vector<Key> keys() const {
        std::vector<Key> all;
        for (const auto& entry : entries_)
            all.push_back(entry.first);
        return all;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& front() const { return entries_.front(); }
    const Entry& back() const { return entries_.back(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
    std::map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine
