/*
 * Turns the server's JSON messages into the slot's typed records, and writes the payload of a
 * request back into JSON. The spin readers build on one another: ReadSpin takes the grid and the
 * win amount, and the fuller readers call it first, then add wins, bonus, jackpot or scatter to
 * its result. Data is checked against the grid's shape and the line list as it is read, so that
 * later indexing can rely on it. Nothing is kept between calls.
 */
#include "kit/line_slot/Records.h"

namespace Kit::LineSlot {

InitData ReadInit(const Json& message, bool hasLines, std::optional<double> kept, bool takesNoBets) {
    // The kept balance stands in only when the message has no player at all; a player without a
    // balance still has to pass Required.
    const bool keeps = kept && message["player"].IsNull();
    InitData init{.gameData = Required<GameData>(message, "gameData"),
                  .symbols = Required<std::vector<Symbol>>(message["uiData"]["paylines"], "symbols"),
                  .balance = keeps ? *kept : Required<double>(message["player"], "balance")};
    if (hasLines) Expect(message["gameData"]["lines"].IsArray(), "lines");
    if (!takesNoBets) Expect(!init.gameData.bets.empty(), "a bet");
    return init;
}

// A line holds one row number per reel, so on a grid of 5 reels and 3 rows it needs exactly 5
// entries, each from 0 to 2.
void ExpectLinesOnGrid(const std::vector<PayLine>& lines, const GridShape& shape) {
    for (const PayLine& line : lines) {
        Expect(std::ssize(line) == shape.reels, "a row for each reel on every line");
        for (const int row : line) Expect(row >= 0 && row < shape.rows, "lines on the grid's rows");
    }
}

SymbolGrid ReadMatrix(const Json& matrix, const GridShape& shape, const UnknownCells& unknown) {
    SymbolGrid grid(shape.rows);
    for (int row = 0; row < shape.rows; ++row) {
        for (int reel = 0; reel < shape.reels; ++reel) {
            const Json& cell = matrix[row][reel];
            Expect(cell.IsString() || cell.IsNumber(), "a symbol in every cell");
            const std::optional<int> id = cell.ToInt();
            const bool known = id && *id >= 0 && *id < shape.symbols;
            // Two kinds of unknown cell have their own switch: with 10 symbols, an id of 12 falls
            // under keepsUnknownId, and a cell that gives no integer under keepsNoNumber. Either
            // becomes keptCell.
            const bool kept = !known && (id ? unknown.keepsUnknownId : unknown.keepsNoNumber);
            Expect(known || kept, "a known symbol in every cell");
            // Reading `*id` relies on the check above having stopped any cell that is neither
            // known nor kept, since `id` may be empty there.
            grid[row].push_back(kept ? keptCell : *id);
        }
    }
    return grid;
}

SpinResult ReadSpin(const Json& message, const GridShape& shape, const UnknownCells& unknown, AbsentMembers absent) {
    const bool hasBalance = message["player"]["balance"].ToDouble().has_value();
    const bool defaulted = absent == AbsentMembers::Defaulted;
    // Defaulted lets the payload be null, but not some other type.
    Expect(message["payload"].IsObject() || (defaulted && message["payload"].IsNull()), "payload");
    Expect(hasBalance || defaulted, "a balance");
    return {.matrix = ReadMatrix(message["matrix"], shape, unknown),
            .winAmount = message["payload"]["winAmount"].AsDouble(),
            .hasBalance = hasBalance};
}

namespace {

// A missing list counts as no wins if the caller allows it or the win amount is not above 0.
// Otherwise, as with a winAmount of 5 and no list, the caller goes on to Required.
bool LeftOut(const Json& payload, std::string_view key, AbsentWins absent) {
    return payload[key].IsNull() && (absent == AbsentWins::AsNone || payload["winAmount"].AsDouble() <= 0);
}

} // namespace

std::vector<Win> ReadWins(const Json& message, AbsentWins absent) {
    const Json& payload = message["payload"];
    if (LeftOut(payload, "wins", absent)) return {};
    return Required<std::vector<Win>>(payload, "wins");
}

std::vector<Win> ReadLineWins(const Json& message, std::string_view key, int lineCount, AbsentWins absent) {
    const Json& payload = message["payload"];
    if (LeftOut(payload, key, absent)) return {};
    std::vector<Win> wins;
    for (const LineWin& win : Required<std::vector<LineWin>>(payload, key)) {
        Expect(win.lineIndex >= 0 && win.lineIndex < lineCount, "a known line");
        wins.push_back({.line = win.lineIndex, .positions = win.positions});
    }
    return wins;
}

void ExpectReelWins(const std::vector<Win>& wins, const std::vector<PayLine>& lines) {
    for (const Win& win : wins) {
        // Comes before the positions are checked, because they are measured against
        // `lines[win.line]`.
        Expect(win.line >= 0 && win.line < int(lines.size()), "a known line");
        for (const Json& reel : win.positions)
            Expect(reel.IsNumber() && reel.AsInt() >= 0 && reel.AsInt() < int(lines[win.line].size()), "a reel");
    }
}

SpinResult ReadReelWinSpin(const Json& message, const GridShape& shape, const std::vector<PayLine>& lines,
                           AbsentWins absent) {
    SpinResult read = ReadSpin(message, shape);
    read.wins = ReadWins(message, absent);
    ExpectReelWins(read.wins, lines);
    return read;
}

std::vector<WaysWin> ReadWaysWins(const Json& list, const GridShape& shape, std::string_view payoutKey) {
    std::vector<WaysWin> wins;
    if (list.IsNull()) return wins;
    Expect(list.IsArray(), "a list of wins");
    for (const Json& win : list.Items()) {
        const Json& payout = win[payoutKey];
        Expect(payout.IsNull() || payout.ToDouble().has_value(), payoutKey);
        // The reference stays valid while the cells are added, as `wins` does not grow again until
        // the next win.
        WaysWin& read = wins.emplace_back(WaysWin{.payout = payout.AsDouble()});
        Expect(win["positions"].IsArray(), "positions");
        for (const Json& position : win["positions"].Items()) {
            // A position is row first, then reel. The fallback of -1 makes a coordinate that can't
            // be read fail the range check below.
            const Cell cell{position[0].AsInt(-1), position[1].AsInt(-1)};
            Expect(position.Size() == 2 && cell.row >= 0 && cell.row < shape.rows && cell.reel >= 0 &&
                       cell.reel < shape.reels,
                   "every winning cell on the grid");
            read.cells.push_back(cell);
        }
    }
    return wins;
}

// The result is 0 when the flag is set and empty when it is not, so only its presence carries
// meaning.
std::optional<int> ReadTriggeredBonus(const Json& message, BonusFlag flag) {
    const Json& bonus = message["bonus"];
    const std::string name = fmt::format("bonus.{}", flag.key);
    Expect((flag.mayBeAbsent && bonus.IsNull()) || bonus[flag.key].IsBool(), name);
    if (!bonus[flag.key].AsBool()) return std::nullopt;
    return 0;
}

std::optional<int> WheelStopOf(const Bonus& bonus) {
    // Only -1 means no stop; any other value, negative ones too, is passed on unchecked.
    if (bonus.BonusSpinStopIndex == -1) return std::nullopt;
    return bonus.BonusSpinStopIndex;
}

SpinResult ReadFlaggedSpin(const Json& message, const GridShape& shape, AbsentWins absent) {
    SpinResult read = ReadSpin(message, shape);
    read.wins = ReadWins(message, absent);
    read.bonusStop = ReadTriggeredBonus(message);
    read.jackpot = Required<Jackpot>(message, "jackpot");
    read.scatter = Required<Scatter>(message, "scatter");
    return read;
}

Json WriteSentDeta(const SentDeta& payload, const SentDetaKeys& keys) {
    Json written = Json::Object();
    // Only the listed keys are written, so each game sends just the members it names. A key that
    // matches none throws, and no partial payload is returned.
    for (const std::string_view key : keys) {
        if (key == "betIndex") written.Set(key, payload.betIndex);
        else if (key == "Event") written.Set(key, payload.Event);
        else if (key == "lastWinning") written.Set(key, payload.lastWinning);
        else if (key == "index") written.Set(key, payload.index);
        else if (key == "cardSelected") written.Set(key, payload.cardSelected);
        else if (key == "option") written.Set(key, payload.option);
        else throw std::invalid_argument(fmt::format("no SentDeta member {}", key));
    }
    return written;
}

} // namespace Kit::LineSlot
