/*
 * Describes the server data that this game reads: the feature settings given at the start and the
 * result of each spin. Fields start at zero or empty, and the two helper methods turn raw entries
 * into answers the presentation code can use directly.
 */
#pragma once

#include "kit/slot_controller/Records.h"

namespace Platform::Games::SL_FOXI {

using namespace Kit;
using namespace Kit::Controller;

inline constexpr int GoldAId = 0;
inline constexpr int GoldBId = 1;
inline constexpr int WildId = 5;
inline constexpr int FreeSpinSymbolId = 6;

struct Features {
    /// Multiples of the total bet, by the number of diamonds.
    std::map<std::string, int> diamondPayout;

    std::optional<int> DiamondMultiple(int count) const {
        // The map's keys are decimal text, so a count of 3 looks up "3". A missing key gives an
        // empty optional, which is distinct from a multiple of 0.
        const auto entry = diamondPayout.find(std::to_string(count));
        return entry == diamondPayout.end() ? std::nullopt : std::optional(entry->second);
    }
};
RECORD(Features, diamondPayout)

struct LineWin {
    double winAmount = 0;
    std::vector<std::string> positions;
};
RECORD(LineWin, winAmount, positions)

struct FeatureWins {
    int diamondCount = 0;
    std::vector<std::string> diamondPositions;
};
RECORD(FeatureWins, diamondCount, diamondPositions)

struct FreeSpinsState {
    int awarded = 0;
};
RECORD(FreeSpinsState, awarded)

struct Payload {
    double winAmount = 0;
    std::vector<LineWin> lineWins;
    FeatureWins featureWins;
    std::vector<Json> triggeredFeatures;
    FreeSpinsState freeSpins;

    // Looks through every entry, as several features may trigger at once, and ignores letter case.
    bool TriggeredFreeSpins() const {
        return std::ranges::any_of(triggeredFeatures,
                                   [](const Json& name) { return EqualsIgnoreCase(name.AsString(), "FREE_SPINS"); });
    }
};
RECORD(Payload, winAmount, lineWins, featureWins, triggeredFeatures, freeSpins)

} // namespace Platform::Games::SL_FOXI
