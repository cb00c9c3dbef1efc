#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that keeps its keys in the order they came, for JSON objects whose order means something.
/// It is spelt like the standard maps so that either serves in a record. Look-ups are linear.
template <class Key, class Value> class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    bool contains(const Key& key) const { return find(key) != end(); }

    auto find(const Key& key) const {
        auto entry = begin();
        while (entry != end() && entry->first != key) ++entry;
        return entry;
    }

    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("the map has no such key");
        return entry->second;
    }

    Value& operator[](const Key& key) {
        for (value_type& entry : entries) {
            if (entry.first == key) return entry.second;
        }
        return entries.emplace_back(key, Value()).second;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

} // namespace Engine
