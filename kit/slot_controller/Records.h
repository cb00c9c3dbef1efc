#pragma once

// What the games of the slot-controller template share of their wire format. Each reads its own `features` and
// `payload`.

#include "kit/slot_client/SymbolTable.h"

namespace Kit::Controller {

struct Player {
    double balance = 0;
};
RECORD(Player, balance)

struct GameData {
    std::vector<std::vector<int>> lines;
    std::vector<double> bets;
};
RECORD(GameData, lines, bets)

struct Symbol {
    std::string name;
    double payout = 0;
    /// Pays, five alike first; some servers pay fractions of the bet.
    std::vector<double> multiplier;
    /// What the paytable says of a feature's symbol, for a server that sends it.
    std::string description;
};
RECORD(Symbol, name, payout, multiplier, description)

using Paylines = Slot::PaylineData<Symbol>;
using UiData = Slot::ServerUIData<Symbol>;

struct InitData {
    GameData gameData;
    Json features;
    UiData uiData;
};
RECORD(InitData, gameData, features, uiData)

/// Symbol ids, row by row from the top.
using Matrix = std::vector<std::vector<int>>;

struct ResultData {
    std::optional<Player> player;
    Matrix matrix;
    Json payload;
};
RECORD(ResultData, player, matrix, payload)

struct Cell {
    int row = 0;
    int col = 0;
};

/// Reads "row,col": exactly two integers.
std::optional<Cell> TryParsePosition(std::string_view text);

/// The cells of a line win: on each reel that it names, in order, the row that the pay line takes there. A reel that
/// the line does not reach is left out.
std::vector<Cell> CellsOnLine(const std::vector<int>& line, const std::vector<int>& reels);

/// Keeps a count from the server within what can be added up and shown.
constexpr int SpinCount(int count) { return std::clamp(count, 0, 99'999); }

} // namespace Kit::Controller
