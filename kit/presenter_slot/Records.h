#pragma once

// The parts of the presenter-style init and result that these games share, and what the client makes of them.

#include <cmath>

#include "kit/slot_client/Records.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Kit::Presenter {

/// A balance the server could have sent: a finite amount of 0 or more. Any other stands for none.
inline bool IsValidBalance(double value) { return std::isfinite(value) && value >= 0; }

struct ScatterFeature {
    std::optional<int> scatterSymbolId;
};
RECORD(ScatterFeature, scatterSymbolId)

struct WildSubstitution {
    std::vector<int> wildSymbolIds;
};
RECORD(WildSubstitution, wildSymbolIds)

struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    std::string description;
    /// By count: {"3": ..., "4": ..., "5": ...}.
    Json payout;
};
RECORD(ServerSymbolInfo, id, name, description, payout)

using PaylineData = Slot::PaylineData<ServerSymbolInfo>;
using ServerUIData = Slot::ServerUIData<ServerSymbolInfo>;

/// The init's lines and bets.
struct ServerGameData {
    std::vector<std::vector<int>> lines;
    std::vector<double> bets;
    double creditDivisor = 0;
    /// The count of lines where the init lists none: used from 1 on.
    int totalLines = 0;
};
RECORD(ServerGameData, lines, bets, creditDivisor, totalLines)

/// "game:init", with the game's own features.
template <class Features> struct InitData {
    ServerGameData gameData;
    ServerUIData uiData;
    std::optional<Slot::ServerPlayer> player;
    JackpotData jackpotData;
    Features features;
    RECORD_INSIDE(InitData, (), gameData, uiData, player, jackpotData, features)
};

struct ServerLineWin {
    int lineIndex = 0;
    int symbolId = 0;
    std::string symbolName;
    int matchCount = 0;
    /// The line's pay: the first above 0 of the cash, the amount and the credits, else the payout.
    double payout = 0;
    double winAmount = 0;
    double winInCash = 0;
    double winInCredits = 0;
    double basePayout = 0;
    /// The cells of the line, and of its winning run, which count first: each "row,col", {"row", "col"} or
    /// [row, col].
    Json positions;
    Json matchedPositions;
};
RECORD(ServerLineWin, lineIndex, symbolId, symbolName, matchCount, payout, winAmount, winInCash, winInCredits,
       basePayout, positions, matchedPositions)

struct ServerCell {
    int row = 0;
    int col = 0;
};
RECORD(ServerCell, row, col)

struct ServerScatter {
    bool triggered = false;
    int scatterCount = 0;
    std::vector<ServerCell> positions;
    bool freeGamesTriggered = false;
    int spinsAwarded = 0;
    /// The scatters' own pay; the credits count first.
    double basePayout = 0;
    double winInCredits = 0;
};
RECORD(ServerScatter, triggered, scatterCount, positions, freeGamesTriggered, spinsAwarded, basePayout, winInCredits)

/// What a symbol pays by run, the longest first: {count, pays}.
using PayRuns = std::vector<std::pair<int, double>>;
/// A game's own pays, by symbol id, for a symbol that the init gives none.
using DefaultPayouts = std::map<int, PayRuns>;

/// The pays of the init's `payout` of the symbol of that name, {"5": 40, "4": 0, "3": 2}: every run, one that pays 0
/// too. A key that is not a count is logged and passed over.
PayRuns ReadPayRuns(const std::string& name, const Json& payout);

/// The reels that the pay lines cross, the length of the first: 5 without one.
int DeriveReelCount(const ServerGameData& gameData);
/// One more than the highest row of any line: 3 without any.
int DeriveRowCount(const ServerGameData& gameData);

/// Five reels of three rows, which the pay lines must cross. The lines are those listed, else `totalLines`, else 20;
/// the stake's factor is the credit divisor, else the lines. The wild and the scatter are the features' when they name
/// them, else the first symbol whose name says so, else the game's own; every id among the features' wilds is wild, and
/// the symbol of the scatter record's id (0 without one) is marked a scatter. A symbol's pays are those of the init, by
/// run, the longest first, else the game's own. An init without symbols has none. Throws without a bet.
Slot::GameConfig ConvertToGameConfig(const ServerGameData& gameData, const ServerUIData& uiData,
                                     const std::optional<ScatterFeature>& scatter, const WildSubstitution& wilds,
                                     int wildId, int scatterId, const DefaultPayouts& defaultPayouts = {});
/// A result's grid as reels: the payload's, else the one beside it. Without a row in either it is logged and the reels
/// land blank: always five reels of `rowCount` zeros (3 rows for none), whatever the reel count.
Matrix ResultMatrix(const std::optional<Slot::ServerMatrix>& payload, const std::optional<Slot::ServerMatrix>& beside,
                    int rowCount);
/// The flat index, row by row, of a cell written "row,col" (spaces allowed), {"row", "col"} or [row, col], or -1 for
/// any other form or a cell off the grid.
int TryParseCell(const Json& cell, int reelCount, int rowCount);
/// Each line with the cells that parse, at most `matchCount` of them; a line left without a cell is dropped.
std::vector<WinLine> ConvertLineWins(const std::vector<ServerLineWin>& wins, int reelCount, int rowCount);
/// The scatters' pay as a line of its own (`lineId` -1) over their cells, when the scatter says where they stand and
/// pays.
std::optional<WinLine> ScatterPay(const ServerScatter& scatter, int scatterSymbolId, int reelCount);
/// A field that the server writes as one text or as a list of them: null is nothing, and an empty text no entry.
std::optional<std::vector<std::string>> TextList(const Json& value);

/// What the symbol card says of the wild, the scatter and the bonus when the server gives no description.
struct SymbolCardTexts {
    std::string wild, scatter, bonus;
    /// The rule texts stand for the specials whatever the server describes them as.
    bool overDescriptions = false;
};

/// The symbol card's content. The wild, the scatter and the bonus (by id, by the init's marks, or by a name that says
/// so) have the server's description, else (or always, with `overDescriptions`) the game's rule text. Any other symbol
/// lists what each run pays at the bet, the longest first; one without pays has its description, but none for the
/// placeholder "High value symbol.". A server's text shows as it stands.
Slot::CardContent DescribeSymbol(const Slot::GameConfig& config, int symbolId, int bonusSymbolId,
                                 std::string_view description, double bet, const SymbolCardTexts& texts);

} // namespace Kit::Presenter
