/*
 * Turns a spin's JSON message into a MoonResult. The payload, balance and matrices are checked or
 * read first, then each position in the features passes through PlaceOf, so later code can index
 * the board with them directly.
 */
#include "Messages.h"

namespace Platform::Games::SL_PAFO {

Cell PlaceOf(const std::vector<int>& position) {
    Expect(position.size() == 2 && position[0] >= 0 && position[0] < boardRows && position[1] >= 0 &&
               position[1] < boardReels,
           "a place on the board");
    return {position[0], position[1]};
}

std::optional<int> ReadId(std::string_view text) { return ParseInt(text); }

MoonResult ReadMoonResult(const Json& message) {
    const LineSlot::GridShape shape{boardRows, boardReels, symbolCount};
    Expect(message["payload"].IsObject(), "payload");
    Expect(message["player"]["balance"].ToDouble().has_value(), "a balance");
    MoonResult read{.matrix = LineSlot::ReadMatrix(message["matrix"], shape),
                    .currentWinning = message["payload"]["currentWinning"].AsDouble()};
    // Left empty otherwise, which makes SlotBehaviour::ShownId fall back to the main matrix.
    if (message["bonusMatrix"].IsArray() && message["bonusMatrix"].Size() > 0)
        read.bonusMatrix = LineSlot::ReadMatrix(message["bonusMatrix"], shape);
    read.features = Required<ResultFeatures>(message, "features");
    for (const std::string& place : read.features.winningSymbols) {
        const std::vector<std::string> parts = Split(place, ",");
        Expect(parts.size() == 2, "a winning place of a row and a column");
        // A part that is no number becomes -1 and fails PlaceOf's range check; "1,3" gives row 1,
        // reel 3.
        read.winning.push_back(PlaceOf({ParseInt(parts[0]).value_or(-1), ParseInt(parts[1]).value_or(-1)}));
    }
    // These calls only check; the positions stay in the features as sent.
    for (const StickyBonusValue& sticky : read.features.stickyBonusValue) PlaceOf(sticky.position);
    for (const BonusSymbolValue& frozen : read.features.bonus.bonusSymbolValue) PlaceOf(frozen.position);
    for (const MysteryDatum& mystery : read.features.bonus.mysteryData) PlaceOf(mystery.position);
    return read;
}

} // namespace Platform::Games::SL_PAFO
