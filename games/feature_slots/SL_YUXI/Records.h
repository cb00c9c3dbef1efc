#pragma once

#include "Messages.h"

namespace Platform::Games::SL_YUXI {

/// The respin boards: one of seven reels, or two side by side as fourteen.
constexpr int boardReels = 7;
constexpr int boardRows = 3;
/// The gold symbols that stay still in a respin; the highest names the tier.
constexpr int firstGoldId = 11;
constexpr int lastGoldId = 13;

enum class ZazuVudorTier { Cold, Mega, Ultimate };

/// The look of a train, chosen by its size in rows by columns.
enum class TrainVisualType { Green, Red, HorizontalPurple, VerticalPurple, Golden };

struct TwoSlotBarrelPlacement {
    int reelIndex = 0;
    int startRow = 0;
};

struct ThreeSlotBarrelPlacement {
    int reelIndex = 0;
};

struct TrainPlacement {
    TrainVisualType type = TrainVisualType::Green;
    int startRow = 0, startCol = 0;
    int rowCount = 0, columnCount = 0;
    double payout = 0;
    /// The amounts that its wagons add up on the way, in order.
    std::vector<double> trainJourney;
};

struct ZazuVudorPrizePlacement {
    /// Columns count across both respin boards, 0 to 13.
    int startRow = 0, startCol = 0;
    int rowCount = 1, columnCount = 1;
    double amount = 0;
};

struct Placements {
    std::vector<TwoSlotBarrelPlacement> twoSlotBarrels;
    std::vector<ThreeSlotBarrelPlacement> threeSlotBarrels;
    std::vector<TrainPlacement> trains;
};

struct ZazuVudorData {
    bool triggered = false;
    std::string mode;
    bool inRespin = false;
    int remainingRespins = 0;
    /// Seven columns of three each, when the server sent them.
    std::optional<Matrix> expandedMatrix, secondaryExpandedMatrix;
    std::vector<ZazuVudorPrizePlacement> prizes;
};

/// The kit's configuration, and what this game adds to it.
struct GameConfig : Slot::GameConfig {
    int freeGameMinTrigger = 3;
    int zazuVudorMinTrigger = 6;
    std::vector<int> zazuVudorTriggerSymbolIds;
    int initialFreeSpins = 10;
};

/// A result as the round takes it, with the features beside the kit's part.
struct Outcome {
    Slot::SpinResult spin;
    bool hasServerBalance = false;
    int serverSpinsRemaining = 0;
    int serverSpinsUsed = 0;
    double serverTotalRoundWin = 0;
    bool isRoundOver = false;
    std::optional<ZazuVudorData> zazuVudor;
    Placements placements;
};

/// Whether the first `reels` columns each hold at least three ids.
bool HasColumns(const Matrix& matrix, int reels);

} // namespace Platform::Games::SL_YUXI
