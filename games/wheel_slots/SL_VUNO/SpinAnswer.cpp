#include "SpinAnswer.h"

#include "GameDataConverter.h"
#include "ServerAmountFormatter.h"
#include "kit/session/Answer.h"

namespace Platform::Games::SL_VUNO {
namespace {

[[noreturn]] void Fail(const std::string& why) { throw RoundFailure(RoundFailure::Kind::Unusable, why); }

bool IsFiniteNonNegative(double value) { return std::isfinite(value) && value >= 0; }

/// Whether the key holds a readable value: the raw readers tell a missing field from a zero.
std::optional<double> RawDouble(const Json& object, std::string_view key) {
    const Json& value = object[key];
    if (!value.IsNumber() && !value.IsString()) return {};
    const std::optional<double> number = value.ToDouble();
    if (!number || !std::isfinite(*number)) return {};
    return number;
}

std::optional<int> RawInt(const Json& object, std::string_view key) {
    const std::optional<double> number = RawDouble(object, key);
    if (!number || *number != std::floor(*number) || std::abs(*number) > 2147483647.0) return {};
    return int(*number);
}

std::optional<bool> RawBool(const Json& object, std::string_view key) {
    const Json& value = object[key];
    if (value.IsBool()) return value.AsBool();
    if (value.IsNull()) return {};
    const std::string text = ToLower(value.ToString().value_or(""));
    if (text == "true") return true;
    if (text == "false") return false;
    return {};
}

const Json& RawArray(const Json& object, std::string_view key, const std::string& owner) {
    const Json& value = object[key];
    if (!value.IsArray()) Fail(fmt::format("{}.{} must be a server array.", owner, key));
    for (std::size_t i = 0; i < value.Size(); ++i)
        if (!value[std::int64_t(i)].IsObject()) Fail(fmt::format("{}.{}[{}] must be an object.", owner, key, i));
    return value;
}

Matrix ReadMatrix(const Json& rows) {
    Expect(rows.IsArray() && rows.Size() == std::size_t(CloverHoardDefinition::RowCount), "three rows");
    Matrix reels(CloverHoardDefinition::ReelCount, std::vector<int>(CloverHoardDefinition::RowCount));
    for (int row = 0; row < CloverHoardDefinition::RowCount; ++row) {
        const Json& cells = rows[row];
        Expect(cells.IsArray() && cells.Size() == std::size_t(CloverHoardDefinition::ReelCount), "five cells a row");
        for (int col = 0; col < CloverHoardDefinition::ReelCount; ++col) {
            const std::optional<int> id = GameDataConverter::ToInteger(cells[col]);
            Expect(id && *id >= 0 && *id < CloverHoardDefinition::SymbolCount, "known symbol ids");
            reels[col][row] = *id;
        }
    }
    return reels;
}

int CountOf(const Matrix& reels, int id) {
    int count = 0;
    for (const std::vector<int>& reel : reels) count += int(std::ranges::count(reel, id));
    return count;
}

/// The wheel state of an ultra reel: "inactive", "active", or "active_" and a kind, which may name a multiplier.
std::optional<std::pair<bool, bool>> ResolveUltraWheelState(std::string state) {
    state = ToLower(std::string(Trim(state)));
    if (state == "inactive") return std::pair{false, false};
    if (state == "active") return std::pair{true, false};
    if (state.starts_with("active_")) return std::pair{true, state.find("multiplier", 7) != std::string::npos};
    return {};
}

UltraBonus ValidateUltra(const Json& raw, const CloverHoardGameConfig& config, const Matrix& reels) {
    if (!raw.IsObject()) Fail("The server triggered Ultra without an ultraBonus result.");
    if (!RawBool(raw, "isTriggered").value_or(false))
        Fail("The server Ultra result must explicitly contain isTriggered=true.");
    const std::optional<double> total = RawDouble(raw, "totalAward");
    if (!total || !IsFiniteNonNegative(*total)) Fail("The server Ultra result is missing a valid totalAward.");
    const int found = CountOf(reels, CloverHoardSymbolIds::UltraWheel);
    const int required = std::max(1, config.ultraMinTriggerCount);
    if (found < required)
        Fail(fmt::format("The server Ultra trigger is inconsistent with its reel matrix: found {0} Ultra symbols, "
                         "expected at least {1}.",
                         found, required));

    UltraBonus bonus{.totalAward = *total};
    const Json& results = RawArray(raw, "reelResults", "ultraBonus");
    const Json& wheels = RawArray(raw, "activeWheels", "ultraBonus");
    if (results.Size() != 3) Fail("The server Ultra result must contain exactly 3 reelResults.");
    std::set<int> reelsSeen, assigned;
    for (const Json& result : results.Items()) {
        const std::optional<int> reelIndex = RawInt(result, "reelIndex");
        const std::optional<std::string> state = result["wheelState"].ToString();
        if (!reelIndex || !RawInt(result, "bonusWheelStopIndex") || !state || Trim(*state).empty())
            Fail("Every server Ultra reelResult must explicitly contain reelIndex, bonusWheelStopIndex, and "
                 "wheelState.");
        if (*reelIndex < 1 || *reelIndex > 3 || !reelsSeen.insert(*reelIndex).second)
            Fail(fmt::format("The server Ultra reelIndex {0} is invalid or duplicated.", *reelIndex));
        const auto resolved = ResolveUltraWheelState(*state);
        if (!resolved)
            Fail(fmt::format("The server Ultra reel {0} has an unsupported wheelState '{1}'.", *reelIndex, *state));
        const std::optional<int> multiplier = RawInt(result, "multiplierValue");
        if (resolved->second && multiplier && *multiplier < 1)
            Fail(fmt::format("The server Ultra reel {0} contains an invalid multiplierValue {1}.", *reelIndex,
                             *multiplier));
        UltraReelResult& reel = bonus.reels[*reelIndex - 1];
        reel = {.reelIndex = *reelIndex, .isActive = resolved->first};
        if (!reel.isActive) continue;
        const std::optional<int> wheel = RawInt(result, "assignedWheelIndex");
        if (!wheel || *wheel < 1 || *wheel > 3 || !assigned.insert(*wheel).second)
            Fail(fmt::format("The active server Ultra reel {0} must contain one unique assignedWheelIndex from 1 "
                             "to 3.",
                             *reelIndex));
        reel.assignedWheelIndex = *wheel;
    }
    if (assigned.empty()) Fail("The server triggered Ultra without an active wheel.");
    if (wheels.Size() != assigned.size())
        Fail("The server Ultra activeWheels results do not exactly match the active reel assignments.");

    std::set<int> wheelsSeen;
    double sum = 0;
    for (std::size_t i = 0; i < wheels.Size(); ++i) {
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
        std::vector<int> awards = config.ultraAwards[*index - 1];
        if (raw.Has("awards")) {
            awards.clear();
            for (const Json& award : raw["awards"].Items()) {
                const std::optional<double> value = award.ToDouble();
                if (!value || *value != std::floor(*value))
                    Fail(fmt::format("ultraBonus.activeWheels[{0}].awards must be an integer array.", i));
                awards.push_back(int(*value));
            }
        }
        if (awards.size() != std::size_t(CloverHoardDefinition::UltraWheelValueCount))
            Fail(fmt::format("Server Ultra wheel {0} has no complete 21-value server table.", *index));
        for (std::size_t at = 0; at < awards.size(); ++at)
            if (awards[at] < 0)
                Fail(fmt::format("Server Ultra wheel {0} contains a negative value at index {1}.", *index, at));
        if (!AmountsMatch(awards[*stop], *base))
            Fail(fmt::format("Server Ultra wheel {0} contains a baseAward that does not match its stopIndex.", *index));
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
    if (!positions.IsNull() && !positions.IsArray()) Fail("triggerPositions must be a server array.");
    if (spins.Size() == 0) Fail("The server Scatter result contains no wheelSpins.");
    const int symbols = CountOf(reels, CloverHoardSymbolIds::ScatterWheel);
    const int wheelCount = config.scatterWheelCount;
    if (wheelCount <= 0 || int(config.scatterWheels.size()) != wheelCount)
        Fail("The init Scatter configuration must contain wheelCount and the same number of wheel award tables.");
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
        if (!row || !col) {
            if (i >= positions.Size())
                Fail(fmt::format("Server Scatter wheelSpins[{0}] has no server row/column position.", i));
            const Json& position = positions[std::int64_t(i)];
            row = RawInt(position, "row");
            col = RawInt(position, "col");
            if (!row || !col) Fail(fmt::format("Server Scatter triggerPositions[{0}] is incomplete.", i));
        }
        const bool onScatter = *col >= 0 && *col < int(reels.size()) && *row >= 0 && *row < int(reels[*col].size()) &&
                               reels[*col][*row] == CloverHoardSymbolIds::ScatterWheel;
        if (!onScatter)
            Fail(fmt::format("Server Scatter wheelSpins[{0}] points to a position that is not a Scatter Wheel symbol "
                             "in the server reel matrix.",
                             i));
        if (!cellsUsed.insert(*col + *row * int(reels.size())).second)
            Fail(fmt::format("Server Scatter wheelSpins[{0}] duplicates a wheel position.", i));
        if (*wheelIndex < 0 || *stop < 0 || *stop >= CloverHoardDefinition::ScatterWheelValueCount ||
            !IsFiniteNonNegative(*award))
            Fail(fmt::format("Server Scatter wheelSpins[{0}] contains an invalid wheelIndex, stopIndex, or "
                             "awardValue.",
                             i));
        const auto tables = std::ranges::count_if(config.scatterWheels, [&](const ScatterWheelAwardTable& table) {
            return table.wheelId == *wheelIndex + 1;
        });
        const auto table = std::ranges::find_if(config.scatterWheels, [&](const ScatterWheelAwardTable& table) {
            return table.wheelId == *wheelIndex + 1;
        });
        if (tables != 1 || table->awards.size() != std::size_t(CloverHoardDefinition::ScatterWheelValueCount))
            Fail(
                fmt::format("Server Scatter wheel {0} has no complete 8-value award table in game:init.", *wheelIndex));
        ScatterWheelSpin spin{
            .row = *row, .col = *col, .wheelIndex = *wheelIndex, .stopIndex = *stop, .awardValue = *award};
        for (std::size_t at = 0; at < table->awards.size(); ++at) {
            if (table->awards[at] < 0)
                Fail(fmt::format("Server Scatter wheel {0} contains an invalid value at index {1}.", *wheelIndex, at));
            spin.values.push_back(ServerAmountFormatter::Format(table->awards[at]));
        }
        sum += *award;
        bonus.wheelSpins.push_back(std::move(spin));
    }
    if (!AmountsMatch(sum, *total)) Fail("The server Scatter totalAward does not equal the supplied wheel awards.");
    return bonus;
}

std::vector<WinLine> ReadLineWins(const Json& lineWins, const CloverHoardGameConfig& config,
                                  std::map<int, int>& wildMultipliers,
                                  std::map<int, std::vector<WildDetail>>& wildDetails) {
    std::vector<WinLine> lines;
    for (const Json& win : lineWins.Items()) {
        WinLine line{.lineId = win["lineIndex"].AsInt(),
                     .symbolId = win["winningSymbolId"].AsInt(),
                     .positions = Slot::FlatPositions(win["positions"], CloverHoardDefinition::ReelCount),
                     .winAmount = win["winAmount"].AsDouble()};
        if (line.positions.empty() && line.lineId >= 0 && line.lineId < int(config.base.paylines.size())) {
            const std::vector<int>& path = config.base.paylines[line.lineId];
            const int count = std::clamp(win["matchCount"].AsInt(), 0, int(path.size()));
            for (int col = 0; col < count; ++col)
                line.positions.push_back(Slot::FlatPosition(path[col], col, CloverHoardDefinition::ReelCount));
        }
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
    Expect(payload.IsObject(), "a payload");
    const Matrix reels = ReadMatrix(message["matrix"]);

    SpinAnswer answer;
    answer.serverBalance = message["player"]["balance"].ToDouble();
    const bool ultra =
        payload["ultraBonus"]["isTriggered"].AsBool() || payload["features"]["ultraWheel"]["triggered"].AsBool();
    const bool scatter = payload["scatterBonus"]["isTriggered"].AsBool() || payload["scatterTriggered"].AsBool() ||
                         payload["features"]["scatterWheel"]["triggered"].AsBool();
    if (ultra && scatter)
        Fail("The server response triggered Ultra and Scatter in the same round. No bonus result will be displayed.");
    if (payload.Has("ultraBonus") && !payload["ultraBonus"].IsNull()) {
        if (!payload["ultraBonus"].IsObject()) Fail("The raw server response contains an invalid ultraBonus.");
        RawArray(payload["ultraBonus"], "reelResults", "ultraBonus");
        RawArray(payload["ultraBonus"], "activeWheels", "ultraBonus");
    }
    if (ultra) answer.ultra = ValidateUltra(payload["ultraBonus"], config, reels);
    if (scatter) answer.scatter = ValidateScatter(payload["scatterBonus"], config, reels);

    // The round's win is its winAmount; totalWin stands in only when that is not above 0.
    const double win = Slot::FirstPositive({payload["winAmount"].AsDouble(), payload["totalWin"].AsDouble()});
    Slot::SpinResult& spin = answer.spin;
    spin.resultMatrix = reels;
    spin.winAmount = win;
    spin.grandTotalWin = Slot::FirstPositive({payload["totalWin"].AsDouble(), win});
    spin.winLines = ReadLineWins(payload["lineWins"], config, answer.wildMultipliers, answer.wildDetails);
    spin.balance = answer.serverBalance.value_or(balanceBefore + win);
    // A bonus keeps the whole round's outcome from the readout until its presentation has ended.
    spin.hasFeature = answer.scatter || answer.ultra;
    if (spin.hasFeature) spin.heldBack = spin.balance - balanceBefore;
    return answer;
}

} // namespace Platform::Games::SL_VUNO
