#include "Messages.h"

namespace Platform::Games::SL_DUMO {

namespace {
bool IsAt(const std::vector<int>& position, int row, int col) {
    return position.size() == 2 && position[0] == row && position[1] == col;
}
} // namespace

const CoinPosition* FindCoin(const std::optional<std::vector<CoinPosition>>& coins, int row, int col,
                             std::optional<int> symbolId) {
    if (!coins) return nullptr;
    for (const CoinPosition& coin : *coins)
        if (IsAt(coin.position, row, col) && (!symbolId || coin.symbolId == *symbolId)) return &coin;
    return nullptr;
}

const LockedCashCollect* FindLocked(const std::optional<std::vector<LockedCashCollect>>& locked, int row, int col) {
    if (!locked) return nullptr;
    for (const LockedCashCollect& each : *locked)
        if (IsAt(each.position, row, col)) return &each;
    return nullptr;
}

std::vector<std::pair<int, int>> ReadPositions(const Json& positions) {
    std::vector<std::pair<int, int>> read;
    for (const Json& each : positions.Items()) {
        if (!each.IsArray() || each.Size() < 2) continue;
        const std::optional<int> row = each[0].ToInt(), col = each[1].ToInt();
        if (row && col) read.emplace_back(*row, *col);
    }
    return read;
}

} // namespace Platform::Games::SL_DUMO
