#pragma once

// The wire records that line slots have in common, and the checked forms in which a round holds them.

#include "kit/session/Answer.h"

namespace Kit::LineSlot {

/// A pay line names one row for each reel, counted from the top.
using PayLine = std::vector<int>;
/// Symbol ids: a list of rows, top first.
using SymbolGrid = std::vector<std::vector<int>>;

struct Cell {
    int row = 0;
    int reel = 0;
};

struct GameData {
    std::vector<PayLine> lines;
    /// For one line.
    std::vector<double> bets;
    std::vector<int> spinBonus;
};
RECORD(GameData, lines, bets, spinBonus)

struct Symbol {
    std::string name;
    /// For five, four and three of a kind.
    std::vector<Json> multiplier;
    std::string description;
};
RECORD(Symbol, name, multiplier, description)

struct Win {
    int line = 0;
    /// Only their number counts: the win covers that many reels from the left.
    std::vector<Json> positions;
};
RECORD(Win, line, positions)

/// A won line as the servers write it that name its index "lineIndex".
struct LineWin {
    int lineIndex = 0;
    std::vector<Json> positions;
};
RECORD(LineWin, lineIndex, positions)

struct Bonus {
    /// -1 for none (`WheelStopOf`).
    int BonusSpinStopIndex = 0;
    double amount = 0;
};
RECORD(Bonus, BonusSpinStopIndex, amount)

struct Jackpot {
    bool isTriggered = false;
    double amount = 0;
};
RECORD(Jackpot, isTriggered, amount)

struct Scatter {
    double amount = 0;
};
RECORD(Scatter, amount)

struct FreeSpins {
    /// All that are left to play, not only those just won.
    int count = 0;
    bool isFreeSpin = false;
};
RECORD(FreeSpins, count, isFreeSpin)

/// A free-spin option of the init, which the player chooses from: its spins and the multipliers that the server plays
/// them with. The server gives whole multipliers; one that is not reads as it is, since the games only show them.
struct FreespinOption {
    int count = 0;
    std::vector<double> multiplier;
};
RECORD(FreespinOption, count, multiplier)

/// The longer payload of a request: a spin, a gamble step or a pick.
struct SentDeta {
    int betIndex = 0;
    std::string Event = {};
    double lastWinning = 0;
    int index = 0;
    std::string cardSelected = {};
    int option = 0;
};

/// The members of a `SentDeta` that a game's server reads, in the order in which they are written. Every one listed is
/// written, an unset one as 0 or "".
using SentDetaKeys = std::vector<std::string_view>;
inline const SentDetaKeys standardSentDeta = {"betIndex", "Event", "lastWinning", "index"};

/// The payload of a request, written with those keys only.
Json WriteSentDeta(const SentDeta& payload, const SentDetaKeys& keys = standardSentDeta);

/// The other payload of a request, always with all four keys: a spin sends its bet index, an empty event, no indices
/// and option 0.
struct Data {
    int betIndex = 0;
    std::string Event = {};
    std::vector<int> index = {};
    int option = 0;
};
RECORD(Data, betIndex, Event, index, option)

/// The double-up of a win that a slot offers by itself: the offer, and the server's "gamble:result".
struct GamblePayload {
    double winning = 0;
};
RECORD(GamblePayload, winning)

struct GambleResultPayload {
    bool success = false;
    double balance = 0;
    double winAmount = 0;
};
RECORD(GambleResultPayload, success, balance, winAmount)

struct InitData {
    GameData gameData;
    std::vector<Symbol> symbols;
    double balance = 0;
};

struct SpinResult {
    SymbolGrid matrix;
    double winAmount = 0;
    std::vector<Win> wins = {};
    /// As the server wrote it: its amount lights the bonus symbols, whether or not a bonus is triggered.
    Bonus bonus = {};
    /// The wheel's stop of the bonus that the result triggers; none where it triggers none.
    std::optional<int> bonusStop = {};
    Jackpot jackpot = {};
    Scatter scatter = {};
    FreeSpins freeSpin = {};
    /// Whether the answer told the player's balance: one that leaves it out leaves the balance unknown until the server
    /// tells it again.
    bool hasBalance = true;
};

struct GridShape {
    int rows = 3;
    int reels = 5;
    int symbols = 0;
};

/// A cell of a read grid that names no symbol of the game, for a game whose result leaves such a cell as it stands:
/// the reels keep its picture and frames, and the grid holds no symbol there.
inline constexpr int keptCell = -1;

/// What a grid's cell that names no symbol does. By default the result cannot be used; a game whose rounds go on
/// leaves the cell as it stands (`keptCell`). A cell that is absent, or neither a text nor a number, always fails.
struct UnknownCells {
    /// A text that is no whole number.
    bool keepsNoNumber = false;
    /// A whole number that is no symbol id of the game.
    bool keepsUnknownId = false;
};

// All of these throw a `RoundFailure` for a message that cannot be used.

/// Without `hasLines`, the game pays on ways and its init names no lines. With `kept`, as for an init after the first,
/// one without a player keeps that balance. With `takesNoBets`, an init that offers no bet is read all the same.
InitData ReadInit(const Json& message, bool hasLines = true, std::optional<double> kept = {}, bool takesNoBets = false);
/// Every line names a row of the grid for each reel, so that any win on it can be shown. An init may change the lines
/// while a round still shows its wins on them.
void ExpectLinesOnGrid(const std::vector<PayLine>& lines, const GridShape& shape);
/// The grid by rows, each row by reels.
SymbolGrid ReadMatrix(const Json& matrix, const GridShape& shape, const UnknownCells& unknown = {});
/// What a result may leave out of "payload" and the player's balance: by default neither, or either, for a game whose
/// records give every absent member its default. No payload then won nothing, and no balance reads as
/// `SpinResult::hasBalance` off.
enum class AbsentMembers { Required, Defaulted };
/// What every result has: "matrix", "payload" with its amount, and the player's balance.
SpinResult ReadSpin(const Json& message, const GridShape& shape, const UnknownCells& unknown = {},
                    AbsentMembers absent = AbsentMembers::Required);
/// When a result may leave its list of wins out: only when it won nothing, the list being required with a win, or
/// always, an absent list then reading as no wins, so that a win shows without lines.
enum class AbsentWins { OnlyWithoutWin, AsNone };
/// "payload.wins", which a spin that won nothing may leave out.
std::vector<Win> ReadWins(const Json& message, AbsentWins absent = AbsentWins::OnlyWithoutWin);
/// The `LineWin`s of "payload.<key>", which a spin that won nothing may leave out; each names one of `lineCount` lines.
std::vector<Win> ReadLineWins(const Json& message, std::string_view key, int lineCount,
                              AbsentWins absent = AbsentWins::OnlyWithoutWin);
/// Wins whose positions are reel indices: each names a known line and reels that the line crosses.
void ExpectReelWins(const std::vector<Win>& wins, const std::vector<PayLine>& lines);
/// What every result has, with its wins, "payload.wins", whose positions are reel indices on the init's `lines`.
SpinResult ReadReelWinSpin(const Json& message, const GridShape& shape, const std::vector<PayLine>& lines,
                           AbsentWins absent = AbsentWins::OnlyWithoutWin);

/// A win on ways: the cells of one combination, which its server writes as [row, reel] pairs, and what it pays.
struct WaysWin {
    std::vector<Cell> cells;
    double payout = 0;
};
/// The ways wins of a list, none where the list is absent. Every cell must lie on the grid; `payoutKey` names a win's
/// pay, which may be left out.
///
///     winningCombinations = ReadWaysWins(message["payload"]["wins"], reels->Shape(), "amount");
std::vector<WaysWin> ReadWaysWins(const Json& list, const GridShape& shape, std::string_view payoutKey = "payout");

/// Where a result marks a triggered bonus: the name of the flag in its "bonus", and whether a result may come without a
/// "bonus" at all, which then triggers none.
struct BonusFlag {
    std::string_view key = "istriggered";
    bool mayBeAbsent = false;
};
/// The stop of the bonus that a result's flag triggers, which is the first; empty when the flag is off. A flag that is
/// not a bool is refused.
///
///     read.bonusStop = ReadTriggeredBonus(message, {.key = "isTriggered"});
std::optional<int> ReadTriggeredBonus(const Json& message, BonusFlag flag = {});
/// The wheel's stop that a bonus as the usual wire writes it names: none for -1.
std::optional<int> WheelStopOf(const Bonus& bonus);
/// A spin of a slot without free spins whose bonus is a flag: its lines, the flag, the jackpot and the scatter; what it
/// says of free spins is not read.
SpinResult ReadFlaggedSpin(const Json& message, const GridShape& shape, AbsentWins absent = AbsentWins::OnlyWithoutWin);

} // namespace Kit::LineSlot
