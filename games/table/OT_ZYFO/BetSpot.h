#pragma once

#include "Messages.h"
#include "kit/chips/ChipSelector.h"
#include "kit/table/TableWidgets.h"

namespace Platform::Games::OT_ZYFO {

/// A stack of chips on the cloth with its amount beneath it.
class BetSpot : public Component {
public:
    static BetSpot& Build(Node& parent, std::string name, Vec2 at, ChipSelector& rail, float spacing);
    BetSpot(Node& node, ChipSelector& rail, float spacing);

    std::vector<int> Values() const;
    int CountOf(int value) const { return int(std::ranges::count(chips, value, &Chip::value)); }
    /// Flies a chip in from the rail.
    Tween Add(int value);
    void Put(int value);
    /// The last chip of that value.
    void Remove(int value);
    void Clear();
    /// The largest at the bottom.
    void SortAndArrangeCoins();
    /// The chips leave for a place in the world, and stay hidden until they are restored.
    void Lose(Vec2 to);
    void Restore();
    /// Nothing shows no label.
    void ShowAmount(double amount);

    Badge label;

private:
    struct Chip {
        int value;
        Ref<Node> node;
    };

    Ref<Node> stack;
    Ref<ChipSelector> rail;
    float spacing;
    std::vector<Chip> chips;
};

} // namespace Platform::Games::OT_ZYFO
