// A map that is walked in insertion order. As with a vector, adding or erasing invalidates references.
#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Faults.h"

namespace Tolva {

// Keeps the entries in a vector, in the order they were added, beside a hash index from key to
// position, so a lookup needs no walk. Both members must hold the same keys, with positions_
// naming where each entry stands, so Add, erase and clear change the two together. Reads by key go
// through the index, and operator[] first adds a default value when the key is absent.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        // A key listed twice keeps its first place and takes its last value.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // Null when the key is absent.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &entries_[found->second].second;
    }

    // Leaves an existing entry as it is, and gives whether it added one.
    bool Add(const Key& key, Value value) {
        // The size before the push is the position the new entry will take, so the index has to be
        // filled first.
        if (!positions_.emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    Value& operator[](const Key& key) {
        if (!contains(key)) Add(key, Value());
        return at(key);
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const Value* value = Find(key);
        Require(value, "A map lacks the key that was asked for");
        return *value;
    }

    bool erase(const Key& key) {
        const auto found = positions_.find(key);
        if (found == positions_.end()) return false;
        const size_t position = found->second;
        positions_.erase(found);
        entries_.erase(entries_.begin() + position);
        // Entries behind the gap have moved down by one. With a, b, c, erasing b puts c at 1, and
        // its index must follow from 2 to 1.
        for (size_t i = position; i < entries_.size(); ++i) positions_[entries_[i].first] = i;
        return true;
    }
    void clear() {
        entries_.clear();
        positions_.clear();
    }

    bool contains(const Key& key) const { return positions_.contains(key); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, size_t, Hash> positions_;
};

}  // namespace Tolva
