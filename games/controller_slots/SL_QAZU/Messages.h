#pragma once

#include "kit/ack_slot/Grid.h"
#include "kit/line_slot/Records.h"
#include "kit/slot_controller/Records.h"

namespace Platform::Games::SL_QAZU {

using namespace Kit;
using namespace Kit::Controller;

inline constexpr int WildId = 12;
/// The height of a row and the width of a column.
inline constexpr float iconSize = 200;
inline constexpr float columnWidth = 216;

struct FreeSpinRule {
    /// Pairs of a number of consecutive cascades and the free plays that it awards.
    std::vector<std::vector<int>> multiplier;
};
RECORD(FreeSpinRule, multiplier)

struct InitFeatures {
    FreeSpinRule freeSpin;
};
RECORD(InitFeatures, freeSpin)

struct Winning {
    /// Counted from 1.
    int lineIndex = 0;
    /// "row,col" of each symbol that the line removes.
    std::vector<std::string> symbolsToEmit;
    /// The rows of `symbolsToEmit`, filled in as the result is read; the line display takes its length.
    std::vector<int> positions;
};
RECORD(Winning, lineIndex, symbolsToEmit)

struct Cascade {
    double currentCascadeWin = 0;
    /// [row, col, id] for each place refilled after the cascade.
    std::vector<std::vector<int>> symbolsToFill;
    std::vector<Winning> winnings;
};
RECORD(Cascade, currentCascadeWin, symbolsToFill, winnings)

struct Payload {
    double totalWin = 0;
    bool isJackpot = false;
    int jackpotWin = 0;
    int cascadeCount = 0;
    std::vector<Cascade> cascades;
    bool isFreeSpin = false;
    int freeSpinCount = 0;
};
RECORD(Payload, totalWin, isJackpot, jackpotWin, cascadeCount, cascades, isFreeSpin, freeSpinCount)

struct SpinAnswer {
    std::optional<Player> player;
    std::vector<std::vector<std::string>> matrix;
    Payload payload;
};
RECORD(SpinAnswer, player, matrix, payload)

/// The spin's payload: the four keys of `LineSlot::standardSentDeta`, in that order.
using LineSlot::SentDeta;

/// A place on the grid.
struct Place {
    int col = 0;
    int row = 0;
    bool operator==(const Place&) const = default;
};

/// The server's conversions of places.
namespace Helper {
/// "row,col" texts as places; a text that does not read is left out.
std::vector<Place> ConvertToCoordinates(const std::vector<std::string>& texts);
/// The first number of each "a,b".
std::vector<int> ConvertSymbolToPos(const std::vector<std::string>& texts);
/// The id of the first triple at [row, col]; -1 without one.
int findSymbolID(int row, int col, const std::vector<std::vector<int>>& triples);
/// Any of the five columns but `exception`.
int GetRandomIndexExcept(int exception);
} // namespace Helper

} // namespace Platform::Games::SL_QAZU
