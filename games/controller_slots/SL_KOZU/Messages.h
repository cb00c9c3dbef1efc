#pragma once

#include "kit/ack_slot/Grid.h"
#include "kit/line_slot/Records.h"
#include "kit/slot_controller/Records.h"

namespace Platform::Games::SL_KOZU {

using namespace Kit;
using namespace Kit::Controller;

inline constexpr int WildId = 8;
/// 9 to 12 draw over the reel window and play on their own picture.
inline constexpr int FirstSpecialId = 9;
inline constexpr int LastSpecialId = 12;
inline constexpr int CoinId = 13;
inline constexpr int FennickId = 10, MaeveId = 11, CorvinId = 12;

inline bool IsSpecial(int id) { return id >= FirstSpecialId && id <= LastSpecialId; }

/// A coin on the grid, or one held for the thunder spins: [row, reel] and its multiple of the total bet.
struct FrozenIndex {
    std::vector<int> position;
    int coinsvalue = 0;
    std::string symbol;
};
RECORD(FrozenIndex, position, coinsvalue, symbol)
using CoinsValue = FrozenIndex;

struct FreeSpin {
    int freeSpinCount = 0;
    /// Both tell that this free spin added spins: the Corvin mode reads the first, Fennick and Maeve the second.
    bool isFreeSpin = false;
    bool freeSpinAdded = false;
};
RECORD(FreeSpin, freeSpinCount, isFreeSpin, freeSpinAdded)

struct Bonus {
    int thunderSpinCount = 0;
    bool thunderSpinAdded = false;
    std::vector<FrozenIndex> frozenIndices;
};
RECORD(Bonus, thunderSpinCount, thunderSpinAdded, frozenIndices)

struct Features {
    FreeSpin freeSpin;
    Bonus bonus;
    int miniMultiplier = 0;
    int majorMultiplier = 0;
    int megaMultiplier = 0;
    int grandMultiplier = 0;
    std::vector<CoinsValue> coinsValues;
    bool isCorvinSpin = false;
    bool isFenikSpin = false;
    bool isMaeveSpin = false;
    bool isThunderSpin = false;
    bool isGrandPrize = false;
};
RECORD(Features, freeSpin, bonus, miniMultiplier, majorMultiplier, megaMultiplier, grandMultiplier, coinsValues,
       isCorvinSpin, isFenikSpin, isMaeveSpin, isThunderSpin, isGrandPrize)

struct LineWin {
    int lineIndex = 0;
    /// Reels; the row is the line's.
    std::vector<int> positions;
};
RECORD(LineWin, lineIndex, positions)

struct Payload {
    double currentWinning = 0;
    std::vector<LineWin> lineWins;
};
RECORD(Payload, currentWinning, lineWins)

/// The whole answer to a spin.
struct Root {
    std::optional<Player> player;
    std::vector<std::vector<std::string>> matrix;
    Payload payload;
    Features features;
};
RECORD(Root, player, matrix, payload, features)

/// The spin's payload: the four keys of `LineSlot::standardSentDeta`, in that order.
using LineSlot::SentDeta;

/// Static conversions of the server's grids and positions.
struct Helper {
    /// "reel,row" for each winning cell of each line win, in order; duplicates stay.
    static std::vector<Cell> GetAllSymbolToEmit(const Payload& payload, const std::vector<std::vector<int>>& lines);
    /// The cells of the coins held, in order; positions that are not [row, reel] are left out.
    static std::vector<Cell> GetAllFrozenIndexex(const std::vector<FrozenIndex>& frozen);
    /// One list per reel: its ids from the top.
    static std::vector<std::vector<int>> Convert2dToLinearMatrix(const Matrix& matrix);
    /// The first reel from the left that shows the same ids as the two on its right, row for row, or -1.
    static int FindColIndex(const Matrix& matrix);
    static std::optional<Cell> CellOf(const std::vector<int>& position);
};

} // namespace Platform::Games::SL_KOZU
