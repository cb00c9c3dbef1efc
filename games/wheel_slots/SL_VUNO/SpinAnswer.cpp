/*
 * Turns the server's answer to a spin into a SpinAnswer, or throws rather than return a partly
 * checked one. ReadSpinAnswer drives the work: it reads the board first, because both bonuses are
 * later compared with it, then has the Capture functions check the shape of the bonus records and
 * the Validate functions check a triggered bonus against the board and the init configuration. The
 * Raw readers return an empty optional for a bad field, so a faulty bonus refuses the round. Line
 * wins are read leniently instead: a bad position is dropped and gaps are filled from the pay
 * line. Nothing is kept between calls.
 */
#include "SpinAnswer.h"

#include "GameDataConverter.h"
#include "ServerAmountFormatter.h"
#include "kit/session/Answer.h"

namespace Platform::Games::SL_VUNO {
namespace {

// Must never return: callers test an optional, call this when it is empty, and dereference the
// optional straight afterwards.
[[noreturn]] void Fail(const std::string& why) { throw RoundFailure(RoundFailure::Kind::Unusable, why); }

// Zero passes, since a bonus may award nothing; NaN and infinity do not, because they would spoil
// the sums that are compared later.
bool IsFiniteNonNegative(double value) { return std::isfinite(value) && value >= 0; }

/// Whether the value is readable: the raw readers tell a missing field from a zero.
std::optional<double> RawDouble(const Json& value) {
    // Numbers may come as text, so strings are let through to the conversion. A boolean, null,
    // array or object is refused here and so never counts as 0 or 1.
    if (!value.IsNumber() && !value.IsString()) return {};
    const std::optional<double> number = value.ToDouble();
    if (!number || !std::isfinite(*number)) return {};
    return number;
}

// Accepts only whole numbers: 3.0 gives 3, while 3.5 gives nothing instead of being cut to 3. The
// range test must come before the cast, because converting a double that does not fit an int is
// undefined behaviour.
std::optional<int> RawInt(const Json& value) {
    const std::optional<double> number = RawDouble(value);
    if (!number || *number != std::floor(*number) || *number < -2147483648.0 || *number > 2147483647.0) return {};
    return int(*number);
}

std::optional<double> RawDouble(const Json& object, std::string_view key) { return RawDouble(object[key]); }

std::optional<int> RawInt(const Json& object, std::string_view key) { return RawInt(object[key]); }

/// A list whose every entry reads as an integer; one bad entry refuses the whole list.
std::optional<std::vector<int>> RawIntList(const Json& value) {
    if (!value.IsArray()) return {};
    std::vector<int> list;
    for (const Json& item : value.Items()) {
        const std::optional<int> number = RawInt(item);
        if (!number) return {};
        list.push_back(*number);
    }
    // An empty array gives an empty list, which is different from the empty optional of a refused
    // one; a caller that needs a certain length has to check it.
    return list;
}

// Only tests the entries and keeps none of them. An empty array passes.
bool IsRawDoubleList(const Json& value) {
    return value.IsArray() &&
           std::ranges::all_of(value.Items(), [](const Json& item) { return RawDouble(item).has_value(); });
}

// Looser than the numeric check: an entry may be of whatever type, as long as it is not null. An
// empty array passes.
bool IsRawStringList(const Json& value) {
    return value.IsArray() && std::ranges::none_of(value.Items(), [](const Json& item) { return item.IsNull(); });
}

// Three outcomes: true, false, or nothing when the field is null or its text is neither word. Text
// is compared without regard to case, so "True" counts as true. Callers that demand an explicit
// true use value_or(false), which treats the unreadable case as a refusal.
std::optional<bool> RawBool(const Json& object, std::string_view key) {
    const Json& value = object[key];
    if (value.IsBool()) return value.AsBool();
    if (value.IsNull()) return {};
    const std::string text = ToLower(value.ToString().value_or(""));
    if (text == "true") return true;
    if (text == "false") return false;
    return {};
}

// Returns a reference into the object passed in, so that object must outlive the result. Since
// entries that are not objects are refused here, callers can look up fields in each entry without
// testing its type again. An empty array passes; callers that need entries check the count
// themselves.
const Json& RawArray(const Json& object, std::string_view key, const std::string& owner) {
    const Json& value = object[key];
    if (!value.IsArray()) Fail(fmt::format("{}.{} must be a server array.", owner, key));
    for (std::size_t i = 0; i < value.Size(); ++i)
        if (!value[std::int64_t(i)].IsObject()) Fail(fmt::format("{}.{}[{}] must be an object.", owner, key, i));
    return value;
}

/// Grid positions under the key, when it is there at all: a list of records.
void CheckRawPositions(const Json& object, std::string_view key) {
    // Absence is allowed, but a key that is present with null is not an array and fails.
    if (!object.Has(key)) return;
    const Json& value = object[key];
    if (!value.IsArray()) Fail(fmt::format("{} must be a server array.", key));
    for (std::size_t i = 0; i < value.Size(); ++i)
        if (!value[std::int64_t(i)].IsObject()) Fail(fmt::format("{}[{}] must be an object.", key, i));
}

/// A bonus record is read strictly whenever the answer carries one, whether it triggered or not.
void CaptureUltra(const Json& raw) {
    if (!raw.IsObject()) Fail("The raw server response contains an invalid ultraBonus.");
    CheckRawPositions(raw, "triggerPositions");
    RawArray(raw, "reelResults", "ultraBonus");
    // A wheel may leave out its awards, and ValidateUltra then takes the table from the init. A
    // list that is present but unreadable is refused here, so it is never quietly replaced by that
    // table.
    const Json& wheels = RawArray(raw, "activeWheels", "ultraBonus");
    for (std::size_t i = 0; i < wheels.Size(); ++i)
        if (const Json& wheel = wheels[std::int64_t(i)]; wheel.Has("awards") && !RawIntList(wheel["awards"]))
            Fail(fmt::format("ultraBonus.activeWheels[{0}].awards must be an integer array.", i));
}

void CaptureScatter(const Json& raw) {
    if (!raw.IsObject()) Fail("The raw server response contains an invalid scatterBonus.");
    CheckRawPositions(raw, "triggerPositions");
    const Json& spins = RawArray(raw, "wheelSpins", "scatterBonus");
    for (std::size_t i = 0; i < spins.Size(); ++i) {
        const Json& spin = spins[std::int64_t(i)];
        // Both lists are optional and only their shape is checked. The values that reach the
        // result are built from the init's tables in ValidateScatter.
        if (spin.Has("awards") && !IsRawDoubleList(spin["awards"]))
            Fail(fmt::format("scatterBonus.wheelSpins[{0}].awards must be a numeric array.", i));
        if (spin.Has("values") && !IsRawStringList(spin["values"]))
            Fail(fmt::format("scatterBonus.wheelSpins[{0}].values must be a non-null array.", i));
    }
}

// Logs before it throws, so that a malformed board shows up in the log whatever the catcher does
// with the exception.
[[noreturn]] void FailMatrix(const std::string& why) {
    Log::Error("[SocketIO] Invalid spin matrix: {0}", why);
    Fail(why);
}

/// The board from "matrix", or from "payload.reels" when that has no rows; rows of symbol ids, read reel by reel.
Matrix ReadMatrix(const Json& message) {
    constexpr int rowCount = CloverHoardDefinition::RowCount, reelCount = CloverHoardDefinition::ReelCount;
    const Json& matrix = message["matrix"];
    const Json& reels = message["payload"]["reels"];
    // An empty matrix array counts as absent, so the payload's reels get their chance. A matrix
    // that has rows is used even if it turns out malformed; there is no second try with the other
    // source.
    const bool fromMatrix = matrix.IsArray() && matrix.Size() > 0;
    if (!fromMatrix && !(reels.IsArray() && reels.Size() > 0))
        FailMatrix("Spin response contains neither response.matrix nor response.payload.reels.");
    const Json& rows = fromMatrix ? matrix : reels;
    const std::string source = fromMatrix ? "response.matrix" : "response.payload.reels";
    if (rows.Size() != std::size_t(rowCount))
        FailMatrix(fmt::format("{0} has {1} rows; expected {2}.", source, rows.Size(), rowCount));
    Matrix board(reelCount, std::vector<int>(rowCount));
    for (int row = 0; row < rowCount; ++row) {
        const Json& cells = rows[row];
        if (cells.IsNull()) FailMatrix(fmt::format("{0} row {1} is null.", source, row));
        // A row that is not an array counts as having 0 columns and so fails the width test below
        // with a readable message.
        const std::size_t count = cells.IsArray() ? cells.Size() : 0;
        if (count != std::size_t(reelCount))
            FailMatrix(fmt::format("{0} row {1} has {2} columns; expected {3}.", source, row, count, reelCount));
        for (int col = 0; col < reelCount; ++col) {
            const std::optional<int> id = GameDataConverter::ToInteger(cells[col]);
            if (!id)
                FailMatrix(fmt::format("{0}[{1}][{2}] contains invalid symbol ID '{3}'.", source, row, col,
                                       cells[col].IsNull() ? "null" : cells[col].ToString().value_or("")));
            // The server sends rows of columns, but the board is indexed by reel first: the cell
            // at row 0, column 4 of the answer becomes board[4][0]. Other code that takes a Matrix
            // here relies on this order.
            board[col][row] = *id;
        }
    }
    // The reels draw only the ids that they have pictures for.
    for (int col = 0; col < reelCount; ++col)
        for (int row = 0; row < rowCount; ++row)
            if (const int id = board[col][row]; id < 0 || id >= CloverHoardDefinition::SymbolCount)
                Fail(fmt::format("The server result cannot be displayed: Result symbol ID {0} at column {1}, row {2} "
                                 "has no assigned SlotView sprite.",
                                 id, col, row));
    return board;
}

// Counts over the whole board, wherever the symbol lies, so several on one reel count separately.
int CountOf(const Matrix& reels, int id) {
    int count = 0;
    for (const std::vector<int>& reel : reels) count += int(std::ranges::count(reel, id));
    return count;
}

/// The wheel state of an ultra reel: "inactive", "active", or "active_" and a kind, which may name a multiplier.
std::optional<std::pair<bool, bool>> ResolveUltraWheelState(std::string state) {
    // The first flag says whether the reel is active, the second whether its kind names a
    // multiplier. The search starts at 7, the length of "active_". For example " Active_Multiplier
    // " gives true and true, "active_gold" gives true and false, and "activex" gives nothing.
    state = ToLower(std::string(Trim(state)));
    if (state == "inactive") return std::pair{false, false};
    if (state == "active") return std::pair{true, false};
    if (state.starts_with("active_")) return std::pair{true, state.find("multiplier", 7) != std::string::npos};
    return {};
}

UltraBonus ValidateUltra(const Json& raw, const CloverHoardGameConfig& config, const Matrix& reels) {
    if (!raw.IsObject()) Fail("The server triggered Ultra without an ultraBonus result.");
    // The caller may have seen the trigger in the features block only. The bonus record has to say
    // so itself, and a missing or unreadable flag is refused like a false one.
    if (!RawBool(raw, "isTriggered").value_or(false))
        Fail("The server Ultra result must explicitly contain isTriggered=true.");
    const std::optional<double> total = RawDouble(raw, "totalAward");
    if (!total || !IsFiniteNonNegative(*total)) Fail("The server Ultra result is missing a valid totalAward.");
    const int found = CountOf(reels, CloverHoardSymbolIds::UltraWheel);
    // A configured minimum of 0 or less still asks for one symbol, so the bonus cannot be shown on
    // a board without any.
    const int required = std::max(1, config.ultraMinTriggerCount);
    if (found < required)
        Fail(fmt::format("The server Ultra trigger is inconsistent with its reel matrix: found {0} Ultra symbols, "
                         "expected at least {1}.",
                         found, required));

    UltraBonus bonus{.totalAward = *total};
    const Json& results = RawArray(raw, "reelResults", "ultraBonus");
    const Json& wheels = RawArray(raw, "activeWheels", "ultraBonus");
    // Exactly three results, each with a different index from 1 to 3, mean that all three slots of
    // bonus.reels get filled; the loop below depends on this count.
    if (results.Size() != 3) Fail("The server Ultra result must contain exactly 3 reelResults.");
    std::set<int> reelsSeen, assigned;
    for (const Json& result : results.Items()) {
        const std::optional<int> reelIndex = RawInt(result, "reelIndex");
        const std::optional<std::string> state = result["wheelState"].ToString();
        // bonusWheelStopIndex has to be present and whole, but it is not carried into the result.
        if (!reelIndex || !RawInt(result, "bonusWheelStopIndex") || !state || Trim(*state).empty())
            Fail("Every server Ultra reelResult must explicitly contain reelIndex, bonusWheelStopIndex, and "
                 "wheelState.");
        if (*reelIndex < 1 || *reelIndex > 3 || !reelsSeen.insert(*reelIndex).second)
            Fail(fmt::format("The server Ultra reelIndex {0} is invalid or duplicated.", *reelIndex));
        const auto resolved = ResolveUltraWheelState(*state);
        if (!resolved)
            Fail(fmt::format("The server Ultra reel {0} has an unsupported wheelState '{1}'.", *reelIndex, *state));
        // Checked only when the state names a multiplier, and a missing value is accepted there.
        // An inactive or plainly active reel may carry whatever number it likes.
        const std::optional<int> multiplier = RawInt(result, "multiplierValue");
        if (resolved->second && multiplier && *multiplier < 1)
            Fail(fmt::format("The server Ultra reel {0} contains an invalid multiplierValue {1}.", *reelIndex,
                             *multiplier));
        // The server counts reels from 1 and the array from 0. The range test above keeps this
        // index within 0 to 2.
        UltraReelResult& reel = bonus.reels[*reelIndex - 1];
        reel = {.reelIndex = *reelIndex, .isActive = resolved->first};
        // An inactive reel needs no wheel: its assignedWheelIndex is not read and stays at its
        // default.
        if (!reel.isActive) continue;
        const std::optional<int> wheel = RawInt(result, "assignedWheelIndex");
        // Wheels are also counted from 1, and no two active reels may share one. The set collects
        // the assignments that the wheel results must match below.
        if (!wheel || *wheel < 1 || *wheel > 3 || !assigned.insert(*wheel).second)
            Fail(fmt::format("The active server Ultra reel {0} must contain one unique assignedWheelIndex from 1 "
                             "to 3.",
                             *reelIndex));
        reel.assignedWheelIndex = *wheel;
    }
    if (assigned.empty()) Fail("The server triggered Ultra without an active wheel.");
    // Equal counts here, together with the loop's demand that each wheel be assigned and not
    // repeated, make the match one to one. With reels on wheels 1 and 3, results for 1 and 3 in
    // either order pass, while 1 and 1, or 1 and 2, fail.
    if (wheels.Size() != assigned.size())
        Fail("The server Ultra activeWheels results do not exactly match the active reel assignments.");

    std::set<int> wheelsSeen;
    double sum = 0;
    for (std::size_t i = 0; i < wheels.Size(); ++i) {
        // Inside the loop this name hides the parameter: it is one wheel's record, not the whole
        // bonus.
        const Json& raw = wheels[std::int64_t(i)];
        const std::optional<int> index = RawInt(raw, "wheelIndex"), stop = RawInt(raw, "stopIndex");
        const std::optional<double> base = RawDouble(raw, "baseAward"), final = RawDouble(raw, "finalAward");
        if (!index || !stop || !base || !final)
            Fail("Every server Ultra activeWheel must explicitly contain wheelIndex, stopIndex, baseAward, and "
                 "finalAward.");
        if (!assigned.contains(*index) || !wheelsSeen.insert(*index).second)
            Fail(fmt::format("Server Ultra wheel {0} is not assigned by the reel result or is duplicated.", *index));
        if (*stop < 0 || *stop >= CloverHoardDefinition::UltraWheelValueCount)
            Fail(fmt::format("Server Ultra wheel {0} has invalid stopIndex {1}.", *index, *stop));
        if (!IsFiniteNonNegative(*base) || !IsFiniteNonNegative(*final))
            Fail(fmt::format("Server Ultra wheel {0} contains an invalid award.", *index));
        // The wheel's own list was read whole when the record was captured.
        const std::vector<int> awards =
            raw.Has("awards") ? RawIntList(raw["awards"]).value_or(std::vector<int>{}) : config.ultraAwards[*index - 1];
        // Together with the stop test above, this length test is what makes awards[*stop] a valid
        // access below.
        if (awards.size() != std::size_t(CloverHoardDefinition::UltraWheelValueCount))
            Fail(fmt::format("Server Ultra wheel {0} has no complete 21-value server table.", *index));
        for (std::size_t at = 0; at < awards.size(); ++at)
            if (awards[at] < 0)
                Fail(fmt::format("Server Ultra wheel {0} contains a negative value at index {1}.", *index, at));
        // The stop must point at the very amount claimed: with stopIndex 4 and awards[4] of 50, a
        // baseAward of 50 passes and 40 is refused.
        if (!AmountsMatch(awards[*stop], *base))
            Fail(fmt::format("Server Ultra wheel {0} contains a baseAward that does not match its stopIndex.", *index));
        // The total is made of the final awards, not the base ones. Finals of 100 and 25 need a
        // totalAward of 125, whatever their bases were.
        sum += *final;
        bonus.activeWheels.push_back(
            {.wheelIndex = *index, .stopIndex = *stop, .baseAward = *base, .finalAward = *final, .awards = awards});
    }
    if (!AmountsMatch(sum, *total))
        Fail("The server Ultra totalAward does not equal the supplied active-wheel awards.");
    return bonus;
}

ScatterBonus ValidateScatter(const Json& raw, const CloverHoardGameConfig& config, const Matrix& reels) {
    if (!raw.IsObject()) Fail("The server triggered Scatter without a scatterBonus result.");
    if (!RawBool(raw, "isTriggered").value_or(false))
        Fail("The server Scatter result must explicitly contain isTriggered=true.");
    const std::optional<double> total = RawDouble(raw, "totalAward");
    if (!total || !IsFiniteNonNegative(*total)) Fail("The server Scatter result is missing a valid totalAward.");
    const Json& spins = RawArray(raw, "wheelSpins", "scatterBonus");
    const Json& positions = raw["triggerPositions"];
    if (spins.Size() == 0) Fail("The server Scatter result contains no wheelSpins.");
    const int symbols = CountOf(reels, CloverHoardSymbolIds::ScatterWheel);
    const int wheelCount = config.scatterWheelCount;
    // Checked before the count is used, because the expected number of spins below is limited by
    // it.
    if (wheelCount <= 0 || int(config.scatterWheels.size()) != wheelCount)
        Fail("The init Scatter configuration must contain wheelCount and the same number of wheel award tables.");
    // One spin for each scatter wheel symbol, up to the number of wheels: 4 symbols with 3 wheels
    // need 3 spins, 2 symbols need 2. A board without the symbol expects 0 and so fails, as an
    // empty list was refused above.
    const int expected = std::min(symbols, wheelCount);
    if (int(spins.Size()) != expected)
        Fail(fmt::format("The server Scatter supplied {0} wheelSpins, but {1} were expected from {2} Scatter Wheel "
                         "symbols with a {3}-wheel maximum.",
                         spins.Size(), expected, symbols, wheelCount));

    ScatterBonus bonus{.totalAward = *total};
    std::set<int> cellsUsed;
    double sum = 0;
    for (std::size_t i = 0; i < spins.Size(); ++i) {
        const Json& raw = spins[std::int64_t(i)];
        const std::optional<int> wheelIndex = RawInt(raw, "wheelIndex"), stop = RawInt(raw, "stopIndex");
        const std::optional<double> award = RawDouble(raw, "awardValue");
        if (!wheelIndex || !stop || !award)
            Fail(fmt::format("Server Scatter wheelSpins[{0}] must explicitly contain wheelIndex, stopIndex, and "
                             "awardValue.",
                             i));
        std::optional<int> row = RawInt(raw, "row"), col = RawInt(raw, "col");
        // If either coordinate is missing, both are taken from the trigger position with the same
        // index, so a row and a column from different records are never mixed.
        if (!row || !col) {
            if (i >= positions.Size())
                Fail(fmt::format("Server Scatter wheelSpins[{0}] has no server row/column position.", i));
            const Json& position = positions[std::int64_t(i)];
            row = RawInt(position, "row");
            col = RawInt(position, "col");
            if (!row || !col) Fail(fmt::format("Server Scatter triggerPositions[{0}] is incomplete.", i));
        }
        // The bounds are tested first, so that the board is read only at a valid cell. Here rows
        // and columns count from 0, unlike the ultra reels and wheels.
        const bool onScatter = *col >= 0 && *col < int(reels.size()) && *row >= 0 && *row < int(reels[*col].size()) &&
                               reels[*col][*row] == CloverHoardSymbolIds::ScatterWheel;
        if (!onScatter)
            Fail(fmt::format("Server Scatter wheelSpins[{0}] points to a position that is not a Scatter Wheel symbol "
                             "in the server reel matrix.",
                             i));
        // The key is the flat position, row times the number of reels plus column: on five reels,
        // row 1 and column 2 give 7. Two spins on one cell are refused.
        if (!cellsUsed.insert(*col + *row * int(reels.size())).second)
            Fail(fmt::format("Server Scatter wheelSpins[{0}] duplicates a wheel position.", i));
        if (*wheelIndex < 0 || *stop < 0 || *stop >= CloverHoardDefinition::ScatterWheelValueCount ||
            !IsFiniteNonNegative(*award))
            Fail(fmt::format("Server Scatter wheelSpins[{0}] contains an invalid wheelIndex, stopIndex, or "
                             "awardValue.",
                             i));
        // The spin counts wheels from 0 and the init's ids from 1, so wheelIndex 0 needs the table
        // with wheelId 1. The tables are looked up by id, so their order in the init does not
        // matter.
        const auto tables = std::ranges::count_if(config.scatterWheels, [&](const ScatterWheelAwardTable& table) {
            return table.wheelId == *wheelIndex + 1;
        });
        const auto table = std::ranges::find_if(config.scatterWheels, [&](const ScatterWheelAwardTable& table) {
            return table.wheelId == *wheelIndex + 1;
        });
        // The count must be tested first: when no table matches, the iterator is the end of the
        // list and must not be dereferenced. Two tables with the same id are refused as ambiguous.
        if (tables != 1 || table->awards.size() != std::size_t(CloverHoardDefinition::ScatterWheelValueCount))
            Fail(
                fmt::format("Server Scatter wheel {0} has no complete 8-value award table in game:init.", *wheelIndex));
        ScatterWheelSpin spin{
            .row = *row, .col = *col, .wheelIndex = *wheelIndex, .stopIndex = *stop, .awardValue = *award};
        for (std::size_t at = 0; at < table->awards.size(); ++at) {
            if (table->awards[at] < 0)
                Fail(fmt::format("Server Scatter wheel {0} contains an invalid value at index {1}.", *wheelIndex, at));
            // The texts come from the init's table in its own order, so stopIndex points into them
            // as it does into the table.
            spin.values.push_back(ServerAmountFormatter::Format(table->awards[at]));
        }
        sum += *award;
        bonus.wheelSpins.push_back(std::move(spin));
    }
    if (!AmountsMatch(sum, *total)) Fail("The server Scatter totalAward does not equal the supplied wheel awards.");
    return bonus;
}

/// The line's symbol: its id, or else the symbol of its name.
int LineSymbol(const Json& win, const CloverHoardGameConfig& config) {
    // A winningSymbolId that is present wins even when it is null or unreadable; the next resort
    // is then the name, not symbolId.
    const Json& given = win.Has("winningSymbolId") ? win["winningSymbolId"] : win["symbolId"];
    const std::string id = given.IsNull() ? "" : given.ToString().value_or("");
    if (!id.empty())
        if (const std::optional<int> number = GameDataConverter::ToInteger(given)) return *number;
    const std::string name = win["symbolName"].ToString().value_or("");
    if (name.empty() || config.symbols.empty()) return 0;
    const auto found = std::ranges::find_if(
        config.symbols, [&](const CloverHoardSymbolInfo& symbol) { return ToLower(symbol.name) == ToLower(name); });
    if (found != config.symbols.end()) return found->id;
    // Names that begin with "any" are expected to match no single symbol, so they give 0 without a
    // warning.
    if (!ToLower(name).starts_with("any")) Log::Warning("[ConvertWinningLines] Unknown symbolName: {0}", name);
    return 0;
}

/// The line's cells, from its [row, col] pairs, else its "row,col" texts, else its pay line.
std::vector<int> LineCells(const Json& win, const CloverHoardGameConfig& config) {
    constexpr int reels = CloverHoardDefinition::ReelCount, rows = CloverHoardDefinition::RowCount;
    std::vector<int> cells;
    // Adds a cell as a flat position, row times reels plus column, and silently skips one off the
    // board or already listed. The order of arrival is kept, which matters when the list is
    // shortened below.
    const auto add = [&cells](int row, int col) {
        if (row < 0 || row >= rows || col < 0 || col >= reels) return;
        if (std::ranges::find(cells, row * reels + col) == cells.end()) cells.push_back(row * reels + col);
    };
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::string> texts;
    for (const Json& entry : win["positions"].Items()) {
        // A coordinate that cannot be read becomes -1, which add then drops as off the board.
        // Arrays with fewer than two entries and nulls are passed over.
        if (entry.IsArray() && entry.Size() >= 2) pairs.emplace_back(entry[0].AsInt(-1), entry[1].AsInt(-1));
        else if (!entry.IsNull() && !entry.IsArray()) texts.push_back(entry.ToString().value_or(""));
    }
    const int lineIndex = win["lineIndex"].AsInt();
    const int matchCount = win["matchCount"].AsInt();
    const std::vector<std::vector<int>>& paylines = config.base.paylines;
    const bool hasLine = lineIndex >= 0 && lineIndex < int(paylines.size());
    // One source is used, never a mix: if there is even one pair, the texts are ignored.
    if (!pairs.empty()) {
        for (const auto& [row, col] : pairs) add(row, col);
    } else if (!texts.empty()) {
        for (const std::string& text : texts) {
            const std::vector<std::string> parts = Split(text, ",");
            std::optional<int> row, col;
            if (parts.size() >= 2) {
                row = ParseInt(Trim(parts[0]));
                col = ParseInt(Trim(parts[1]));
            }
            // Spaces around the numbers are allowed, so " 1 , 2 " gives position 7 on five reels.
            // A text that does not parse costs only its own cell, not the line.
            if (row && col) add(*row, *col);
            else Log::Warning("[ConvertWinningLines] Failed to parse position string: {0}", text);
        }
    } else {
        Log::Warning("[ConvertWinningLines] No positions from server for lineIndex {0}, falling back to payline table",
                     lineIndex);
        // Entry n of a pay line is the row on which it crosses reel n. Without a valid line index
        // there is nothing to fall back on and the list stays empty.
        if (hasLine)
            for (int reel = 0; reel < matchCount && reel < int(paylines[lineIndex].size()); ++reel)
                cells.push_back(paylines[lineIndex][reel] * reels + reel);
    }
    const int count = std::clamp(matchCount, 0, reels);
    // A matchCount of 0 or less leaves the server's cells as they are. Otherwise the surplus is
    // cut from the end: five cells with a matchCount of 3 keep the first three.
    if (count >= 1 && int(cells.size()) > count) cells.resize(count);
    // Fills up a short list from the left of the pay line, with add skipping cells already there.
    // With cells 5 and 6, a matchCount of 4 and a line along row 1, it adds 7 and 8.
    if (hasLine && int(cells.size()) < count)
        for (int reel = 0; reel < count && reel < int(paylines[lineIndex].size()); ++reel)
            if (const int row = paylines[lineIndex][reel]; row >= 0 && row < rows) add(row, reel);
    return cells;
}

std::vector<WinLine> ReadLineWins(const Json& payload, const CloverHoardGameConfig& config,
                                  std::map<int, int>& wildMultipliers,
                                  std::map<int, std::vector<WildDetail>>& wildDetails) {
    // The second list is read only when the first is missing or empty; the two are never joined.
    const Json& lineWins = payload["lineWins"].Size() > 0 ? payload["lineWins"] : payload["winningLines"];
    std::vector<WinLine> lines;
    for (const Json& win : lineWins.Items()) {
        if (!win.IsObject()) continue;
        const double amount = win["winAmount"].AsDouble();
        WinLine line{.lineId = win["lineIndex"].AsInt(),
                     .symbolId = LineSymbol(win, config),
                     .positions = LineCells(win, config),
                     .winAmount = amount > 0 ? amount : win["payout"].AsDouble()};
        // Only multipliers above 1 are stored, so a line missing from the map stands for 1. If two
        // wins share a line index, the later multiplier replaces the earlier one, while their wild
        // details are appended to the same list.
        if (const int multiplier = win["wildMultiplier"].AsInt(1); multiplier > 1)
            wildMultipliers[line.lineId] = multiplier;
        for (const Json& detail : win["wildDetails"].Items())
            if (detail.IsObject())
                wildDetails[line.lineId].push_back({.col = RawInt(detail, "col").value_or(-1),
                                                    .row = RawInt(detail, "row").value_or(-1),
                                                    .multiplier = RawInt(detail, "multiplier").value_or(1)});
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

bool AmountsMatch(double a, double b) { return std::abs(a - b) <= 0.005; }

SpinAnswer ReadSpinAnswer(const Json& message, const CloverHoardGameConfig& config, double balanceBefore) {
    Expect(message["success"].AsBool(false), "success");
    const Json& payload = message["payload"];
    // Read before the payload is checked, because the board may stand outside the payload, in the
    // message's own matrix.
    const Matrix reels = ReadMatrix(message);
    Expect(payload.IsObject(), "a payload");

    SpinAnswer answer;
    answer.serverBalance = message["player"]["balance"].ToDouble();
    // The trigger can be reported in more than one place, and one true flag is enough to demand a
    // complete bonus. A flag in the features block without a matching bonus record therefore
    // refuses the answer.
    const bool ultra =
        payload["ultraBonus"]["isTriggered"].AsBool() || payload["features"]["ultraWheel"]["triggered"].AsBool();
    const bool scatter = payload["scatterBonus"]["isTriggered"].AsBool() || payload["scatterTriggered"].AsBool() ||
                         payload["features"]["scatterWheel"]["triggered"].AsBool();
    // The shape checks come before validation and do not depend on the trigger flags. A null
    // record is treated like a missing one here and is refused later only if its bonus was
    // triggered.
    if (payload.Has("ultraBonus") && !payload["ultraBonus"].IsNull()) CaptureUltra(payload["ultraBonus"]);
    if (payload.Has("scatterBonus") && !payload["scatterBonus"].IsNull()) CaptureScatter(payload["scatterBonus"]);
    if (ultra && scatter)
        Fail("The server response triggered Ultra and Scatter in the same round. No bonus result will be displayed.");
    if (ultra) answer.ultra = ValidateUltra(payload["ultraBonus"], config, reels);
    if (scatter) answer.scatter = ValidateScatter(payload["scatterBonus"], config, reels);

    // The round's win is its winAmount; totalWin stands in only when that is not above 0.
    const double win = Slot::FirstPositive({payload["winAmount"].AsDouble(), payload["totalWin"].AsDouble()});
    Slot::SpinResult& spin = answer.spin;
    spin.resultMatrix = reels;
    spin.winAmount = win;
    // Here totalWin comes first, the reverse of the order above. With a winAmount of 2 and a
    // totalWin of 12, the win is 2 and the grand total 12; with a winAmount of 0 both are 12.
    spin.grandTotalWin = Slot::FirstPositive({payload["totalWin"].AsDouble(), win});
    spin.winLines = ReadLineWins(payload, config, answer.wildMultipliers, answer.wildDetails);
    // Without a balance from the server, the win is added to the balance passed in: 100 before and
    // a win of 5 give 105.
    spin.balance = answer.serverBalance.value_or(balanceBefore + win);
    // A bonus keeps the whole round's outcome from the readout until its presentation has ended.
    spin.hasFeature = answer.scatter || answer.ultra;
    // The whole change of balance is held back, not just the bonus award: from 100 to 150 it is
    // 50. It must be worked out after spin.balance is set.
    if (spin.hasFeature) spin.heldBack = spin.balance - balanceBefore;
    return answer;
}

} // namespace Platform::Games::SL_VUNO
