#pragma once

#include "kit/chips/ChipSelector.h"

namespace Platform::Games::OT_ZYQE {

using namespace Kit;

/// The fewest chips that make `amount`, which is not always the largest first. `chipValues` go from the largest down.
/// What no chips can make is dropped, and so is what would not fit on a table.
std::vector<int> BreakIntoChips(std::int64_t amount, const std::vector<int>& chipValues);

/// An amount on the table, drawn in the fewest chips.
class ChipStack : public Component {
public:
    static constexpr float chipSize = 92;
    /// From one chip to the next above it.
    static constexpr float rise = 3;

    ChipStack(ChipSelector& rail, const std::vector<int>& chipValues) : rail(rail), chipValues(chipValues) {}

    std::int64_t Stake() const { return stake; }
    /// Of the chips, from the bottom.
    std::vector<int> Values() const;

    /// The chip flies in from the rail.
    void Add(int value);
    /// The stake falls by exactly `value`.
    void Remove(int value);
    void Clear();
    /// Empties the stack, and leaves its chips lying for the caller to move.
    std::vector<Ref<Node>> TakeChips();

private:
    struct Chip {
        int value;
        Ref<Node> node;
    };

    void OptimizeStack();
    void RebuildChipsVisually(std::vector<int> values);

    Ref<ChipSelector> rail;
    std::vector<int> chipValues;
    std::vector<Chip> chips;
    std::int64_t stake = 0;
};

} // namespace Platform::Games::OT_ZYQE
