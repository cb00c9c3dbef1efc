#pragma once

#include "kit/ack_slot/Grid.h"
#include "kit/slot_controller/Records.h"

namespace Platform::Games::SL_YOTR {

using namespace Kit;
using namespace Kit::Controller;

inline constexpr int WildId = 11;
inline constexpr int VampireId = 12;
inline constexpr int BatId = 13;
inline constexpr int HumanId = 14;
inline constexpr int ScatterId = 15;

/// The pay tables beside the symbols' own.
struct InitFeatures {
    std::vector<double> batsMultiplier;
    std::vector<int> wildMultiplier;
};
RECORD(InitFeatures, batsMultiplier, wildMultiplier)

struct BloodSplash {
    /// "row,reel".
    std::string index;
};
RECORD(BloodSplash, index)

struct Substitutions {
    /// Pairs of "row,reel": the first names the cell whose marker shows.
    std::vector<std::vector<std::string>> vampHuman;
    std::vector<BloodSplash> bloodSplash;
};
RECORD(Substitutions, vampHuman, bloodSplash)

struct FreeSpin {
    bool isTriggered = false;
    int freeSpinCount = 0;
    Substitutions substitutions;
};
RECORD(FreeSpin, isTriggered, freeSpinCount, substitutions)

struct Bats {
    /// "reel,row".
    std::vector<std::string> positions;
};
RECORD(Bats, positions)

struct Features {
    FreeSpin freeSpin;
    Bats bats;
};
RECORD(Features, freeSpin, bats)

struct LineWin {
    int lineIndex = 0;
    /// Reels; the row is the line's.
    std::vector<int> positions;
    double lineWin = 0;
};
RECORD(LineWin, lineIndex, positions, lineWin)

struct Payload {
    double winAmount = 0;
    std::vector<LineWin> lineWins;
};
RECORD(Payload, winAmount, lineWins)

/// The answer to a spin, with its grid of texts.
struct SpinAnswer {
    std::optional<Player> player;
    std::vector<std::vector<std::string>> matrix;
    Payload payload;
    Features features;
};
RECORD(SpinAnswer, player, matrix, payload, features)

struct GamblePayload {
    std::string coin;
    double currentWinning = 0;
    bool playerWon = false;
    double winAmount = 0;
};
RECORD(GamblePayload, coin, currentWinning, playerWon, winAmount)

struct GambleAnswer {
    std::optional<Player> player;
    GamblePayload payload;
};
RECORD(GambleAnswer, player, payload)

/// Every request's payload: all six keys, in this order, whatever the request sets.
struct SentDeta {
    int betIndex = 0;
    std::string Event;
    double lastWinning = 0;
    int index = 0;
    std::string selectedSide;
    std::string gambleOption;
};
RECORD(SentDeta, betIndex, Event, lastWinning, index, selectedSide, gambleOption)

/// The cells of the line wins, as `Cell`s, one list for each line win.
std::vector<std::vector<Cell>> WinningCells(const Payload& payload, const GameData& game);
/// "reel,row" as a cell.
std::optional<Cell> ReelFirst(std::string_view text);
/// "row,reel" as a cell.
std::optional<Cell> RowFirst(std::string_view text);
/// Each pair's two texts in turn.
std::vector<std::string> GetSingleString(const std::vector<std::vector<std::string>>& pairs);

} // namespace Platform::Games::SL_YOTR
