#pragma once

// What a game's converter makes of its server's messages, and the pieces of those messages that most games share.

#include "kit/reels/ReelView.h"
#include "kit/session/Jackpots.h"
#include "kit/slot_client/SymbolTable.h"

namespace Kit::Slot {

struct SymbolInfo {
    int id = 0;
    std::string name;
    /// The payouts that the symbol card shows.
    std::vector<double> multipliers;
    bool isWild = false;
    bool isScatter = false;
    int minMatch = 3;
    /// The run that each of `multipliers` pays for, when the init names them; otherwise five, then one fewer each.
    std::vector<int> matchCounts;
};

/// The run that the symbol's multiplier at `index` pays for.
int MatchCountAt(const SymbolInfo& symbol, int index);

struct GameConfig : ReelSetup {
    /// The first with that id, or null.
    const SymbolInfo* FindSymbol(int id) const;

    int paylineCount = 1;
    std::vector<std::vector<int>> paylines;
    std::vector<double> availableBets;
    std::vector<SymbolInfo> symbols;
    double creditDivisor = 1;
};

struct GameInit {
    GameConfig config;
    double balance = 0;
    std::optional<JackpotValues> jackpots;
};

/// The server's count of free spins.
struct FreeSpinData {
    bool isTriggered = false;
    int spinsAwarded = 0;
    int spinsUsed = 0;
    int spinsRemaining = 0;
    double totalRoundWin = 0;
    bool isRoundOver = false;
    /// Of those awarded, the ones that a feature of this round has yet to present.
    int heldBack = 0;
};

/// One result, as far as the common round needs it. A game keeps its features' own data beside it.
struct SpinResult {
    Matrix resultMatrix;
    double winAmount = 0;
    /// With the features' wins.
    double grandTotalWin = 0;
    std::vector<WinLine> winLines;
    /// After the whole round.
    double balance = 0;
    /// Feature cash that is missing from the balance shown on landing, until the feature credits it.
    double heldBack = 0;
    /// `GameManager::PresentFeatures` runs for it, and the player cannot spin until that has ended.
    bool hasFeature = false;
    FreeSpinData freeSpinData;
};

// On the wire

/// Rows of symbol ids, each written as a decimal text.
using ServerMatrix = std::vector<std::vector<std::string>>;

struct ServerPlayer {
    std::optional<double> balance;
};
RECORD(ServerPlayer, balance)

struct ServerGameData {
    std::vector<std::vector<int>> lines;
    std::vector<double> bets;
    double creditDivisor = 0;
    int totalLines = 1;
};
RECORD(ServerGameData, lines, bets, creditDivisor, totalLines)

/// "game:init" with a server's own features and symbol records, and the symbol table that it must hold.
template <class Features, class Symbol> struct InitData {
    ServerGameData gameData;
    Features features;
    RequiredUIData<Symbol> uiData;
    std::optional<ServerPlayer> player;
    JackpotData jackpotData;
    RECORD_INSIDE(InitData, (), gameData, features, uiData, player, jackpotData)
};

struct ServerPosition {
    int row = 0;
    int col = 0;
};
RECORD(ServerPosition, row, col)

struct ServerWaysWin {
    int symbolId = 0;
    std::vector<ServerPosition> matchedPositions;
    double winInCash = 0;
};
RECORD(ServerWaysWin, symbolId, matchedPositions, winInCash)

struct ServerFreeGamesResult {
    bool triggered = false;
    int totalAwarded = 0;
    int played = 0;
    double totalFreeGamesWin = 0;
};
RECORD(ServerFreeGamesResult, triggered, totalAwarded, played, totalFreeGamesWin)

/// How a grid that lacks a symbol is taken: no rows at all, a row too short or a text that is no number.
enum class BadCells {
    /// The round fails, so that the reels never show a symbol that the server did not send; each is logged as an error
    /// first.
    Fail,
    /// The same, only no rows logged.
    FailQuietly,
    /// For a game whose symbol 0 is its blank: such a cell is a blank, unlogged, and no rows are the setup's reels of
    /// blanks, logged.
    Blank,
    /// Such a cell is logged as an error and read as symbol 0, and no rows are the setup's reels of zeros, logged; the
    /// round goes on.
    Zero,
};
/// Rows become reels, as many as the first row is long.
Matrix ConvertReelsToMatrix(const ServerMatrix& rows, BadCells bad = BadCells::Fail, const ReelSetup& setup = {});
/// -1 for a cell that no grid has.
int FlatPosition(int row, int column, int reelCount);
/// A cell named by two numbers joined by "_", as servers key their sticky wilds: "2_4".
std::string CellKey(int first, int second);
/// The two numbers of such a key, in its order; none for a key of any other shape.
std::optional<std::pair<int, int>> ReadCellKey(const std::string& key);
std::vector<int> FlatPositions(const std::vector<ServerPosition>& cells, int reelCount);
/// A list of [row, col] pairs, one-item lists, flat indices or texts of them; anything else is skipped.
std::vector<int> FlatPositions(const Json& cells, int reelCount);
std::vector<WinLine> ConvertWaysWins(const std::vector<ServerWaysWin>& wins, int reelCount);
/// The last two count when the payload has no "freeGames".
FreeSpinData ConvertFreeGames(const std::optional<ServerFreeGamesResult>& games, double totalRoundWin,
                              bool isRoundOver);
/// A symbol card's lines in a game of three reels: "X3" and what each of the symbol's payouts is worth at the bet, in
/// markup; nothing for a symbol that is not known.
std::string ThreeOfAKindLines(const SymbolInfo* symbol, double bet);
/// The first that is above 0, else the last.
double FirstPositive(std::initializer_list<double> amounts);

} // namespace Kit::Slot
