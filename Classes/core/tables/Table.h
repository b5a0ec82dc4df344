#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kvor {

/// Records in file order with constant-time lookup by key. Pointers last until the table changes.
template <class Key, class Record>
class Table {
public:
    /// A record replaces an earlier one of the same key and goes to the end.
    Record& set(Key key, Record record) {
        if (const auto found = positions_.find(key); found != positions_.end())
            removeAt(found->second);
        positions_[std::move(key)] = records_.size();
        return records_.emplace_back(std::move(record));
    }

    /// Null when the key is absent.
    const Record* find(const Key& key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &records_[found->second];
    }
    Record* find(const Key& key) { return const_cast<Record*>(std::as_const(*this).find(key)); }
    bool contains(const Key& key) const { return positions_.contains(key); }

    /// The first record that the predicate accepts, or null.
    template <class Predicate>
    const Record* findIf(Predicate accepts) const {
        const auto found = std::ranges::find_if(records_, accepts);
        return found == records_.end() ? nullptr : &*found;
    }

    const std::vector<Record>& records() const { return records_; }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    void removeAt(std::size_t position) {
        records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& entry : positions_) {
            if (entry.second > position)
                --entry.second;
        }
    }

    std::vector<Record> records_;
    std::unordered_map<Key, std::size_t> positions_;
};

}  // namespace kvor
