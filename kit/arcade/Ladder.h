#pragma once

#include "kit/Kit.h"

namespace Kit::Arcade {

/// A list of values from the server, such as its stakes, and the player's place in it.
class Ladder {
public:
    /// Keeps the place as far as the new list reaches.
    void SetValues(std::vector<double> list) {
        values = std::move(list);
        Select(index);
    }
    const std::vector<double>& Values() const { return values; }
    int Count() const { return int(values.size()); }
    int Index() const { return index; }
    /// 0 while the list is empty.
    double Value() const { return values.empty() ? 0 : values[std::size_t(index)]; }

    /// Held inside the list.
    void Select(int wanted) { index = std::clamp(wanted, 0, std::max(Count() - 1, 0)); }
    void StepClamped(bool up) { Select(index + (up ? 1 : -1)); }
    void StepAround(bool up) { index = Wrap(index + (up ? 1 : -1), Count()); }

private:
    std::vector<double> values;
    int index = 0;
};

} // namespace Kit::Arcade
