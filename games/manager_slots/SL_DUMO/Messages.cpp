/*
 * Looks up coins in a spin's payload by grid cell and checks those cells against the grid.
 * FindCoin and FindLocked return pointers into the caller's list, so a result lasts only while
 * that list lives unchanged; null means that there is no list or no match. CoinsOnGrid lets a
 * position that is not a pair pass, because IsAt can match it to no cell.
 */
#include "Messages.h"

namespace Platform::Games::SL_DUMO {

namespace {
// The size is tested before either index is read, so an empty position is a plain mismatch.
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
        // Members past the second are ignored: [1, 2, 9] reads as (1, 2), while [1] gives nothing.
        if (!each.IsArray() || each.Size() < 2) continue;
        const std::optional<int> row = each[0].ToInt(), col = each[1].ToInt();
        if (row && col) read.emplace_back(*row, *col);
    }
    return read;
}

bool CoinsOnGrid(const ServerPayload& payload) {
    const auto onGrid = [](const std::vector<int>& position) {
        // With three rows of five, [2, 4] is the last cell that passes, and [3, 0] or [0, -1]
        // fails the whole payload.
        return position.size() != 2 ||
               (position[0] >= 0 && position[0] < Rows && position[1] >= 0 && position[1] < Columns);
    };
    const auto all = [&onGrid](const auto& coins) {
        return std::ranges::all_of(coins, [&onGrid](const auto& coin) { return onGrid(coin.position); });
    };
    const LinkFeatureResult* link = payload.linkFeatureResult ? &*payload.linkFeatureResult : nullptr;
    return all(payload.coinPositions.value_or(std::vector<CoinPosition>{})) &&
           all(payload.lockedCashCollects.value_or(std::vector<LockedCashCollect>{})) &&
           (!payload.cashCollectResult || all(payload.cashCollectResult->collectedCoins)) &&
           (!payload.freeSpinResult || all(payload.freeSpinResult->triggerCoins)) &&
           (!link || all(link->initialCoins.value_or(std::vector<CoinPosition>{})));
}

} // namespace Platform::Games::SL_DUMO
