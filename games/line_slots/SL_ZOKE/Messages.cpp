/*
 * Checks and reads the server's result message, and formats amounts with just the decimals they
 * need.
 */
#include "Messages.h"

#include "kit/widgets/SpriteNumberFormatter.h"

namespace Platform::Games::SL_ZOKE {

std::optional<Cell> TryCell(const std::vector<int>& position) {
    // Positions come as [row, reel]: [3, 5] is the last cell, [4, 0] is off the board. Entries
    // past the second are ignored.
    if (position.size() < 2) return std::nullopt;
    const int row = position[0], reel = position[1];
    if (row < 0 || row >= boardRows || reel < 0 || reel >= boardReels) return std::nullopt;
    return Cell{row, reel};
}

CanyonResult ReadCanyonResult(const Json& message) {
    const LineSlot::GridShape shape{boardRows, boardReels, symbolCount};
    Expect(message["payload"].IsObject(), "payload");
    Expect(message["player"]["balance"].ToDouble().has_value(), "a balance");
    CanyonResult read{.matrix = LineSlot::ReadMatrix(message["matrix"], shape),
                      .winAmount = message["payload"]["winAmount"].AsDouble()};
    // Absent or null combinations leave the list empty; the features are required.
    if (!message["payload"]["winningCombinations"].IsNull())
        read.winningCombinations = Required<std::vector<WinningCombination>>(message["payload"], "winningCombinations");
    read.features = Required<ResultFeatures>(message, "features");
    return read;
}

int GetSignificantDecimals(double value, int minDecimals) {
    // A minimum above three wins over the cap.
    return std::max(minDecimals, SpriteNumberFormatter::DecimalsUsed(value, 3));
}

std::string SignificantText(double value, int minDecimals) {
    // 12.5 is formatted with F1, or with F2 when the minimum is 2.
    return FormatNumber(value, fmt::format("F{}", GetSignificantDecimals(value, minDecimals)));
}

} // namespace Platform::Games::SL_ZOKE
