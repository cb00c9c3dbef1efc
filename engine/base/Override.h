#pragma once

#include "engine/base/Object.h"

#include <vector>

namespace Engine {

/// A process-wide value that falls back when whoever set it is gone, so that what a game sets never reaches the
/// lobby or the next game. The latest setter that is still alive wins.
template <class T> class Override {
public:
    explicit Override(T initial) : fallback(initial) {}

    void Set(Owner owner, T value) {
        std::erase_if(entries, [&](const Entry& entry) { return !entry.owner || entry.owner == owner; });
        entries.push_back({std::move(owner), value});
    }

    T Get() const {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if (entry->owner) return entry->value;
        return fallback;
    }

private:
    struct Entry {
        Owner owner;
        T value;
    };
    T fallback;
    std::vector<Entry> entries;
};

} // namespace Engine
