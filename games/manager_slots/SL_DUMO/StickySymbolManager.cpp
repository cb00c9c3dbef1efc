/*
 * Draws locked symbols on a grid of views over the reels, and treats a cell as locked while its
 * node is active. TurnOnIndices gathers positions through GenerateFreezeMatrix and draws the
 * current result on them, while UpdateLockedCashCollects redraws the grid from the server's held
 * cash collects and ignores the gathered positions. Those positions pile up from call to call
 * until Reset drops them. Position pairs hold the row first, but the grid and the cell methods
 * take the column first.
 */
#include "StickySymbolManager.h"

namespace Platform::Games::SL_DUMO {

StickySymbolManager::StickySymbolManager(std::vector<std::vector<Ref<SlotSymbolView>>> cells, Node& container,
                                         SlotManager& slots)
    : symbolViews(std::move(cells)), parentRect(container), slotManager(slots) {}

// Hiding the cell also unlocks it for IsPositionLocked. Its entry in Locations stays, so a later
// TurnOnIndices can draw it again. Indices outside the grid are ignored.
void StickySymbolManager::ClearCell(int col, int row) {
    if (col < 0 || col >= int(symbolViews.size()) || row < 0 || row >= int(symbolViews[col].size())) return;
    SlotSymbolView& view = *symbolViews[col][row];
    view.ClearValues();
    view.SetSprite({});
    view.shownId = -1;
    view.GetNode().SetActive(false);
}

void StickySymbolManager::Reset() {
    freezedLocations.clear();
    Locations.clear();
    for (int col = 0; col < int(symbolViews.size()); ++col)
        for (int row = 0; row < int(symbolViews[col].size()); ++row) ClearCell(col, row);
}

// Adds new positions to Locations, skipping duplicates, then rebuilds the matrix from the whole
// list. The axes are swapped here: the pair {2, 4}, row 2 of column 4, sets
// freezedLocations[4][2]. A pair outside the grid marks nothing.
void StickySymbolManager::GenerateFreezeMatrix(const std::vector<std::pair<int, int>>& loc) {
    for (const auto& position : loc)
        if (std::ranges::find(Locations, position) == Locations.end()) Locations.push_back(position);
    freezedLocations.assign(symbolViews.size(), {});
    for (int col = 0; col < int(symbolViews.size()); ++col) freezedLocations[col].assign(symbolViews[col].size(), 0);
    for (const auto& [row, col] : Locations)
        if (col >= 0 && col < int(freezedLocations.size()) && row >= 0 && row < int(freezedLocations[col].size()))
            freezedLocations[col][row] = 1;
}

// Draws every position gathered so far, not just those passed in, and hides the other cells, even
// ones that UpdateLockedCashCollects had shown.
void StickySymbolManager::TurnOnIndices(const std::vector<std::pair<int, int>>& loc) {
    GenerateFreezeMatrix(loc);
    const ServerPayload* payload = slotManager->Payload();
    for (int col = 0; col < int(symbolViews.size()); ++col)
        for (int row = 0; row < int(symbolViews[col].size()); ++row) {
            SlotSymbolView& view = *symbolViews[col][row];
            if (!freezedLocations[col][row]) {
                view.GetNode().SetActive(false);
                continue;
            }
            view.ClearValues();
            const int id = slotManager->ResultId(row, col).value_or(-1);
            // Links stay locked but are never drawn here.
            if (id == SymbolId::Link || id == SymbolId::MegaLink || id < 0) {
                view.GetNode().SetActive(false);
                continue;
            }
            view.SetSprite(slotManager->SymbolSprite(id));
            view.shownId = id;
            view.GetNode().SetActive(true);
            slotManager->ConfigureSymbolView(&view, id);
            if (!payload || !payload->coinPositions) continue;
            if (id == SymbolId::Multiplier) {
                if (const CoinPosition* coin = FindCoin(payload->coinPositions, row, col, id))
                    view.SetMultiplierCoinValue(coin->coinValue, slotManager->TotalBet());
            } else if (id == SymbolId::Gold) {
                // A gold coin's value is a factor of the total bet: 2.5 at a bet of 4 shows 10.
                if (const CoinPosition* coin = FindCoin(payload->coinPositions, row, col))
                    view.SetGoldCoinValue(coin->coinValue * slotManager->TotalBet());
            } else if (id == SymbolId::Cantina) {
                static constexpr std::array<int, 5> cosmetic{2, 3, 4, 5, 7};
                const CoinPosition* coin = FindCoin(payload->coinPositions, row, col, id);
                // Without a coin for this cell the number is picked at random, just for show.
                view.SetCantinaValue(coin ? int(coin->coinValue) : cosmetic[Random::Range(0, 5)]);
            }
        }
}

bool StickySymbolManager::IsPositionLocked(int col, int row) const {
    return col >= 0 && col < int(symbolViews.size()) && row >= 0 && row < int(symbolViews[col].size()) &&
           symbolViews[col][row]->GetNode().IsActiveSelf();
}

// Null means outside the grid. An unlocked cell still yields its view, so ask IsPositionLocked
// when that matters.
SlotSymbolView* StickySymbolManager::GetLockedSymbolView(int col, int row) const {
    if (col < 0 || col >= int(symbolViews.size()) || row < 0 || row >= int(symbolViews[col].size())) return nullptr;
    return symbolViews[col][row].Get();
}

// Changes only the counts on cells already locked. Positions arrive row first and are keyed column
// first, so {1, 3} becomes "3,1". The last of several duplicates wins, and a locked cell missing
// from the list is given 0.
void StickySymbolManager::UpdateLockedCashCollectsStart(
    const std::optional<std::vector<LockedCashCollect>>& lockedList) {
    std::map<std::string, int> counts;
    if (lockedList)
        for (const LockedCashCollect& locked : *lockedList)
            if (locked.position.size() == 2)
                counts[fmt::format("{},{}", locked.position[1], locked.position[0])] = locked.spinsRemaining;
    for (int col = 0; col < int(symbolViews.size()); ++col)
        for (int row = 0; row < int(symbolViews[col].size()); ++row)
            if (IsPositionLocked(col, row)) {
                const auto found = counts.find(fmt::format("{},{}", col, row));
                symbolViews[col][row]->SetCountValue(found == counts.end() ? 0 : found->second, parentRect.Get());
            }
}

// Makes the whole layer match the list, so a cell may appear or vanish here. An entry with 0 spins
// left clears its cell just as a missing entry does.
void StickySymbolManager::UpdateLockedCashCollects(const std::optional<std::vector<LockedCashCollect>>& lockedList) {
    for (int col = 0; col < int(symbolViews.size()); ++col)
        for (int row = 0; row < int(symbolViews[col].size()); ++row) {
            SlotSymbolView& view = *symbolViews[col][row];
            const LockedCashCollect* locked = FindLocked(lockedList, row, col);
            view.ClearValues();
            if (!locked || locked->spinsRemaining < 1) {
                view.shownId = -1;
                view.GetNode().SetActive(false);
                continue;
            }
            view.SetSprite(slotManager->SymbolSprite(SymbolId::CashCollect));
            view.shownId = SymbolId::CashCollect;
            view.GetNode().SetActive(true);
            slotManager->ConfigureSymbolView(&view, SymbolId::CashCollect);
            view.SetCountValue(locked->spinsRemaining, parentRect.Get());
        }
}

} // namespace Platform::Games::SL_DUMO
