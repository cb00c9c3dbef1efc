#pragma once

// The fiesta's wire records: what its init, its spins and its two feature answers carry beyond the line slot's.

#include "kit/audio/GameAudio.h"
#include "kit/line_slot/Records.h"
#include "kit/line_slot/SymbolCell.h"

namespace Platform::Games::SL_MIRU {

using namespace Kit;
using namespace Kit::LineSlot;

/// Symbol ids, the decimal texts of "matrix".
enum SymbolId {
    yellowBubble = 0,
    pinkBubble,
    plain,
    mini,
    minor,
    major,
    mega,
    grand,
    greenPinata,
    redPinata,
    bluePinata
};

inline constexpr int gridRows = 3, gridColumns = 5;
/// A symbol's frames show each for 1/24 of their count over this speed, on the reels and in the link bonus alike.
inline constexpr float symbolFrameSpeed = 5;

inline bool IsJackpotSymbol(int id) { return id >= mini && id <= grand; }
inline bool IsPinata(int id) { return id >= greenPinata && id <= bluePinata; }

/// The tiers in their order, from "mini" to "grand".
inline constexpr std::array<std::string_view, 5> jackpotOrder = {"mini", "minor", "major", "mega", "grand"};
/// -1 for a name that is no tier.
int TierIndex(std::string_view tier);

/// A meter's count or threshold may come as a number or as a bool, which counts as 1 or 0.
int BoolOrInt(const Json& value);

struct Meters {
    int green = 0, red = 0, blue = 0;
};
struct MeterState {
    Meters counts, thresholds;
};

struct WaysWin {
    int symbolId = 0;
    std::string symbolName;
    double jackpotPayout = 0;
};

struct CoinValue {
    int row = 0, column = 0;
    double value = 0;
};

struct LockedCell {
    int row = 0, column = 0;
    int symbolId = plain;
    std::optional<double> prizeValue;
};

struct LinkBonusZone {
    int row = 0, column = 0;
    int zoneMultiplier = 1;
};

struct TriggeredFeature {
    std::string feature;
    double awardValue = 0;
    std::optional<std::string> jackpotTier;
    std::optional<std::vector<std::string>> spinHistory;
    std::optional<std::string> goalJackpot;
    std::optional<std::vector<LockedCell>> lockedCells;
};

struct PendingFeature {
    std::string feature;
    bool triggered = false;
};

/// The payload of "ResultData", "WheelBonusResult" and "PickJackpotResult".
struct Outcome {
    double winAmount = 0;
    std::vector<WaysWin> waysWins;
    std::vector<CoinValue> coinWins;
    std::optional<Meters> meters;
    std::vector<TriggeredFeature> triggeredFeatures;
    std::vector<PendingFeature> pendingFeatures;
    bool isFreeSpinActive = false;
    int freeSpinsRemaining = 0;
    bool isBluePinataLinkBonus = false;
    std::vector<LinkBonusZone> linkBonusTargetZones;
    std::optional<std::vector<LockedCell>> linkBonusLockedCells;

    /// The first triggered feature of that name.
    const TriggeredFeature* Feature(std::string_view name) const;
    const CoinValue* CoinAt(int row, int column) const;
};

/// Throws a `RoundFailure` for a payload that cannot be used: a cell outside the grid, a feature without a name.
Outcome ReadOutcome(const Json& payload);
/// "features.pinataMeters.currentState" of the init; none when any part is missing.
std::optional<MeterState> ReadMeterState(const Json& init);
/// The first multiplier of each jackpot symbol in the init's paytable, mini first; 0 where there is none.
std::array<double, 5> ReadJackpotMultipliers(const Json& init);

} // namespace Platform::Games::SL_MIRU
