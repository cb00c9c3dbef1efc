#pragma once

#include "engine/base/Object.h"

#include <unordered_map>

namespace Engine::Detail {

/// Knows where the copy of each object of a subtree is or will be, so that a handle copied along with a component
/// can point at the copy even before that is constructed. Active for as long as it exists.
class CloneMap {
public:
    struct Entry {
        Life* life;
        std::ptrdiff_t distance;
    };

    CloneMap() : outer(std::exchange(activeCloneMap, this)) {}
    ~CloneMap() { activeCloneMap = outer; }

    void AddExisting(const Object& original, const Object& copy) { Add(original, &copy, copy.life); }
    void AddPlanned(const Object& original, const void* memory) { Add(original, memory, new Life); }

    const Entry* Find(const Life* original) const {
        const auto found = entries.find(original);
        return found == entries.end() ? nullptr : &found->second;
    }

private:
    void Add(const Object& original, const void* copy, Life* life) {
        const auto* start = static_cast<const char*>(dynamic_cast<const void*>(&original));
        entries[original.life] = {life, static_cast<const char*>(copy) - start};
    }

    CloneMap* outer;
    std::unordered_map<const Life*, Entry> entries;
};

} // namespace Engine::Detail
