#pragma once

#include "SlotManager.h"

namespace Platform::Games::SL_DUMO {

/// A layer over the reels with one cell over each visible cell: what is locked stays on it while the reels turn
/// underneath, the server's held cash collects in free spins with their spins left, and early-revealed symbols.
class StickySymbolManager : public Component {
public:
    /// `cells` by column, then row; `parentRect` lifts count pictures above the reels.
    StickySymbolManager(std::vector<std::vector<Ref<SlotSymbolView>>> cells, Node& parentRect,
                        SlotManager& slotManager);

    void Reset();
    void TurnOnIndices(const std::vector<std::pair<int, int>>& loc);
    bool IsPositionLocked(int col, int row) const;
    SlotSymbolView* GetLockedSymbolView(int col, int row) const;
    void UpdateLockedCashCollectsStart(const std::optional<std::vector<LockedCashCollect>>& lockedList);
    void UpdateLockedCashCollects(const std::optional<std::vector<LockedCashCollect>>& lockedList);
    void ClearCell(int col, int row);

private:
    void GenerateFreezeMatrix(const std::vector<std::pair<int, int>>& loc);

    std::vector<std::vector<Ref<SlotSymbolView>>> symbolViews;
    Ref<Node> parentRect;
    Ref<SlotManager> slotManager;
    std::vector<std::pair<int, int>> Locations;
    std::vector<std::vector<int>> freezedLocations;
};

} // namespace Platform::Games::SL_DUMO
