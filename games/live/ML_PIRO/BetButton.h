#pragma once

#include "Look.h"

namespace Platform::Games::ML_PIRO {

/// The board's layers, so that chips and lights lie over every spot and over the dimming.
struct BoardLayers {
    Node &spots, &dimming, &lights, &chips, &marks;
};

/// One bet spot, with the player's stake on it. A rank's spot has no suit, and a suit's no rank.
struct BetButton {
    struct Chip {
        Ref<Node> node;
        double value = 0;
    };

    BetButton(const BoardLayers& layers, const std::string& rank, const std::string& suit, Vec2 at);
    void SetTotal(double amount);
    /// Empties the spot, and leaves its chips to the caller.
    std::vector<Ref<Node>> TakeChips();

    std::string betType, betOption;
    Ref<Button> slotButton;
    Ref<Node> chipParent, RedBg, glow, WinAnimationObject, coinShower;
    Ref<ImageAnimation> badge;
    Ref<Label> totalBetLabel, multiplier, odds;
    std::vector<Chip> chips;
    double total = 0;
};

inline constexpr Vec2 SpotSize{192, 128};

} // namespace Platform::Games::ML_PIRO
