#pragma once

// What all games of the template read from their server. A game adds the payload of its own features.

#include "kit/session/Jackpots.h"
#include "kit/slot_client/SymbolTable.h"

namespace Kit::Managed {

struct Player {
    std::optional<double> balance;
};
RECORD(Player, balance)

struct GameData {
    /// For each pay line, its row on each reel.
    std::vector<std::vector<int>> lines;
    /// Per line.
    std::vector<double> bets;
};
RECORD(GameData, lines, bets)

struct Symbol {
    int id = 0;
    /// The shortest match first. A server may pay a fraction of the bet.
    std::vector<double> multiplier;
    /// What a special symbol does, for a game that shows the server's words.
    std::string description;
};
RECORD(Symbol, id, multiplier, description)

using Paylines = Slot::PaylineData<Symbol>;
using UiData = Slot::ServerUIData<Symbol>;

struct InitData {
    const Symbol* FindSymbol(int id) const;

    GameData gameData;
    UiData uiData;
    JackpotData jackpotData;
    Player player;
};
RECORD(InitData, gameData, uiData, jackpotData, player)

/// Counted from the top left. One that comes from a server may lie outside the reels.
struct Cell {
    bool operator==(const Cell&) const = default;

    int row = 0;
    int col = 0;
};
RECORD(Cell, row, col)

struct LineWin {
    int lineIndex = 0;
    std::vector<Cell> matchedPositions;
    double winInCash = 0;
};
RECORD(LineWin, lineIndex, matchedPositions, winInCash)

/// A cell as some servers write it: the row, then the reel.
struct LinePosition {
    std::vector<int> position;
};
RECORD(LinePosition, position)

/// A line win whose cells are `LinePosition`s, and whose amount is "payout" or, on other servers, "winInCash".
struct PositionedLineWin {
    int lineIndex = 0;
    std::vector<LinePosition> positions;
    std::optional<double> payout;
    std::optional<double> winInCash;
};
RECORD(PositionedLineWin, lineIndex, positions, payout, winInCash)

/// As the template plays them; a position that is no pair is passed over.
std::vector<LineWin> ToLineWins(const std::vector<PositionedLineWin>& lines);

/// A result's "matrix": rows of symbol ids as decimal texts.
class SymbolGrid {
public:
    SymbolGrid() = default;
    explicit SymbolGrid(std::vector<std::vector<std::string>> rows) : rows(std::move(rows)) {}

    /// Nothing outside the grid, or where the text is no number.
    std::optional<int> At(Cell cell) const;
    /// Row by row.
    std::vector<Cell> FindSymbols(int symbolId) const;
    bool IsEmpty() const { return rows.empty(); }

private:
    std::vector<std::vector<std::string>> rows;
};

/// The part of a result that the template plays.
struct Wins {
    double winAmount = 0;
    std::vector<LineWin> lineWins;
};
RECORD(Wins, winAmount, lineWins)

struct Outcome {
    SymbolGrid grid;
    Wins wins;
    std::optional<double> balance;
    /// It has both a matrix and a payload.
    bool isComplete = false;
};

} // namespace Kit::Managed
