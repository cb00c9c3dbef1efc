#include "Messages.h"

namespace Platform::Games::SL_ZOKE {

std::optional<Cell> TryCell(const std::vector<int>& position) {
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
    if (!message["payload"]["winningCombinations"].IsNull())
        read.winningCombinations = Required<std::vector<WinningCombination>>(message["payload"], "winningCombinations");
    read.features = Required<ResultFeatures>(message, "features");
    return read;
}

int GetSignificantDecimals(double value, int minDecimals) {
    const std::string text = FormatNumber(value, "F3");
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return minDecimals;
    std::string decimals = text.substr(point + 1);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    return std::max(int(decimals.size()), minDecimals);
}

std::string SignificantText(double value, int minDecimals) {
    return FormatNumber(value, fmt::format("F{}", GetSignificantDecimals(value, minDecimals)));
}

} // namespace Platform::Games::SL_ZOKE
