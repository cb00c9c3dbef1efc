#pragma once

#include "kit/line_slot/Reels.h"

namespace Platform::Games::SL_NIRA {

using namespace Kit;
using namespace Kit::LineSlot;

/// Reels that turn wild: a beam of gold rises over each for 1.8 s, coins rain down it for 3 s, and after a breath
/// every cell of those reels shows the wild, 1.2 s before the round goes on. Only the pictures change: the lines are
/// the server's.
class GoldColumns : public Component {
public:
    static GoldColumns& Build(Reels& reels, int wild);
    GoldColumns(Node& node, Reels& reels, int wild);

    /// 6.2 s with any column; at once with none.
    Routine CheckForGoldWildColumn(std::vector<int> columns);

private:
    void SetGoldWildColumn(int column);

    Ref<Reels> reels;
    int wild;
    std::vector<Ref<Node>> GoldWildEffect, GoldCoinSpawningParticals;
};

/// Every cell of one symbol: a celebration that holds the round 4.5 s in place of the lines.
class AllOfAKind : public Component {
public:
    static AllOfAKind& Build(Node& parent);

    Routine CheckForAllOfKind();

private:
    Ref<Node> AllOfKindAnimParent;
};

} // namespace Platform::Games::SL_NIRA
