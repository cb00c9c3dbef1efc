#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Gives a subtree a place in the drawing order: higher orders draw later and catch the pointer first, and equal ones
/// go in tree order. What is under no canvas has order 0. A disabled canvas hides its subtree, which goes on running.
class Canvas : public Component {
public:
    static constexpr bool copyable = true;

    /// Sorts with whatever is around it.
    Canvas() = default;
    /// Sorts by itself, which also lets the subtree out of the clips and masks above it.
    explicit Canvas(int sortingOrder) : sortingOrder(sortingOrder), overrideSorting(true) {}

    int SortingOrder() const { return sortingOrder; }
    /// Also makes it sort by itself.
    void SetSortingOrder(int order);
    bool OverridesSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool on);

private:
    int sortingOrder = 0;
    bool overrideSorting = false;
};

} // namespace Engine
