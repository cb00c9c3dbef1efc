/*
 * Turns the server's JSON into the records that the game plays from. `ReadOutcome` reads the
 * answer to a spin or a feature through the small readers above it, while `ReadMeterState` and
 * `ReadJackpotMultipliers` take their parts from the init. Positions are strict, and a bad one
 * fails the whole payload through `Expect`. A list that is not an array reads as empty or, where
 * the difference matters, as none.
 */
#include "Messages.h"

namespace Platform::Games::SL_MIRU {
namespace {

/// [row, column], two whole numbers, wherever they point.
std::pair<int, int> ReadAnyPosition(const Json& position) {
    Expect(position.IsArray() && position.Size() == 2, "a position of a row and a column");
    const std::optional<int> row = position[0].ToInt(), column = position[1].ToInt();
    Expect(row && column, "a position of a row and a column");
    return {*row, *column};
}

/// [row, column], inside the grid.
std::pair<int, int> ReadPosition(const Json& position) {
    const auto [row, column] = ReadAnyPosition(position);
    // Without this, [0, 7] would pass for cell 0 * 5 + 7 of the link bonus, which is row 1, column
    // 2.
    Expect(row >= 0 && row < gridRows && column >= 0 && column < gridColumns, "a cell of the grid");
    return {row, column};
}

std::optional<std::string> OptionalText(const Json& value) {
    // A null stays apart from an empty text.
    if (value.IsNull()) return std::nullopt;
    return value.AsString();
}

LockedCell ReadLockedCell(const Json& cell) {
    const auto [row, column] = ReadPosition(cell["position"]);
    // Without a symbol id the cell counts as `plain`, which the link bonus draws as empty.
    LockedCell read{.row = row, .column = column, .symbolId = cell["symbolId"].AsInt(plain)};
    // No prize stays apart from a prize of 0.
    if (!cell["prizeValue"].IsNull()) read.prizeValue = cell["prizeValue"].ToDouble();
    return read;
}

std::optional<std::vector<LockedCell>> ReadLockedCells(const Json& list) {
    // None and an empty list differ: `UpdateLockedCells` keeps its record for the first and clears
    // it for the second.
    if (!list.IsArray()) return std::nullopt;
    std::vector<LockedCell> cells;
    for (const Json& cell : list.Items()) cells.push_back(ReadLockedCell(cell));
    return cells;
}

// Anything but an array gives an empty list. The item type is whatever `read` returns, and an item
// that `read` rejects ends the whole list, not just itself.
template <class Read> auto ReadList(const Json& list, Read read) {
    std::vector<decltype(read(list))> items;
    if (list.IsArray())
        for (const Json& item : list.Items()) items.push_back(read(item));
    return items;
}

Meters ReadMeters(const Json& meters, std::string_view suffix) {
    // With the suffix "Threshold", the colour "green" reads the key "greenThreshold".
    const auto count = [&](std::string_view colour) { return BoolOrInt(meters[fmt::format("{}{}", colour, suffix)]); };
    return {count("green"), count("red"), count("blue")};
}

} // namespace

int TierIndex(std::string_view tier) {
    // The match is exact: "major" gives 2, "Major" gives -1.
    const auto found = std::ranges::find(jackpotOrder, tier);
    return found == jackpotOrder.end() ? -1 : int(found - jackpotOrder.begin());
}

int BoolOrInt(const Json& value) {
    if (value.IsBool()) return value.AsBool() ? 1 : 0;
    return value.AsInt();
}

// The pointer leads into this outcome's own list, so it holds only while the outcome lives and the
// list is left unchanged.
const TriggeredFeature* Outcome::Feature(std::string_view name) const {
    const auto found = std::ranges::find(triggeredFeatures, name, &TriggeredFeature::feature);
    return found == triggeredFeatures.end() ? nullptr : &*found;
}

const CoinValue* Outcome::CoinAt(int row, int column) const {
    for (const CoinValue& coin : coinWins)
        if (coin.row == row && coin.column == column) return &coin;
    return nullptr;
}

Outcome ReadOutcome(const Json& payload) {
    Expect(payload.IsObject(), "payload");
    Outcome read{.winAmount = payload["winAmount"].AsDouble(),
                 .isFreeSpinActive = payload["isFreeSpinActive"].AsBool(),
                 .freeSpinsRemaining = payload["freeSpinsRemaining"].AsInt(),
                 .isBluePinataLinkBonus = payload["isBluePinataLinkBonus"].AsBool(),
                 .linkBonusLockedCells = ReadLockedCells(payload["linkBonusLockedCells"])};
    read.waysWins = ReadList(payload["waysWins"], [](const Json& win) {
        return WaysWin{win["symbolId"].AsInt(-1), win["symbolName"].AsString(), win["jackpotPayout"].AsDouble()};
    });
    // A coin off the grid is kept as sent: the reels pass it over.
    read.coinWins = ReadList(payload["coinWins"], [](const Json& coin) {
        const auto [row, column] = ReadAnyPosition(coin["position"]);
        return CoinValue{row, column, coin["value"].AsDouble()};
    });
    // Left as none when no meters come, which is not the same as three counts of 0.
    if (payload["meters"].IsObject()) read.meters = ReadMeters(payload["meters"], "Meter");
    read.triggeredFeatures = ReadList(payload["triggeredFeatures"], [](const Json& feature) {
        TriggeredFeature read{.feature = feature["feature"].AsString(),
                              .awardValue = feature["awardValue"].AsDouble(),
                              .jackpotTier = OptionalText(feature["jackpotTier"]),
                              .goalJackpot = OptionalText(feature["goalJackpot"]),
                              .lockedCells = ReadLockedCells(feature["lockedCells"])};
        // `ReadList` alone would turn a missing history into an empty one.
        if (feature["spinHistory"].IsArray())
            read.spinHistory = ReadList(feature["spinHistory"], [](const Json& entry) { return entry.AsString(); });
        return read;
    });
    read.pendingFeatures = ReadList(payload["pendingFeatures"], [](const Json& feature) {
        return PendingFeature{feature["feature"].AsString(), feature["triggered"].AsBool()};
    });
    read.linkBonusTargetZones = ReadList(payload["linkBonusTargetZones"], [](const Json& zone) {
        const auto [row, column] = ReadPosition(zone["position"]);
        return LinkBonusZone{row, column, zone["zoneMultiplier"].AsInt(1)};
    });
    return read;
}

std::optional<MeterState> ReadMeterState(const Json& init) {
    const Json& state = init["features"]["pinataMeters"]["currentState"];
    if (!state.IsObject()) return std::nullopt;
    // Counts and thresholds lie side by side in one object, as "redMeter" and "redThreshold".
    return MeterState{ReadMeters(state, "Meter"), ReadMeters(state, "Threshold")};
}

std::array<double, 5> ReadJackpotMultipliers(const Json& init) {
    std::array<double, 5> multipliers{};
    for (const Json& symbol : init["uiData"]["paylines"]["symbols"].Items()) {
        const int id = symbol["id"].AsInt(-1);
        const Json& first = symbol["multiplier"][0];
        // `mini` is id 3, so `major`, id 5, goes to place 2, as in `jackpotOrder`. The check of
        // the id keeps the place within 0 to 4.
        if (IsJackpotSymbol(id) && first.IsNumber()) multipliers.at(id - mini) = first.AsDouble();
    }
    return multipliers;
}

} // namespace Platform::Games::SL_MIRU
