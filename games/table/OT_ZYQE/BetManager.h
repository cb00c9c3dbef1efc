#pragma once

#include "ChipStack.h"
#include "UIManager.h"

namespace Platform::Games::OT_ZYQE {

/// The stakes on the three areas, and what becomes of their chips when a round is decided.
class BetManager : public Component {
public:
    BetManager(UIManager& ui, const GameData& table);

    void PlaceBet(BetType betType);
    void UndoLastBet();
    void ClearAllBets();
    void DoubleBet();
    /// Whether the last round's stakes now lie on the table.
    bool Rebet();

    std::int64_t GetTotalCurrentBet() const;
    /// Locks the stakes, and remembers them for a repeat.
    Stakes SaveLastBets();
    Routine PlayWinningAnimation(Payload round);
    void ClearBetHistoryAfterRound();
    /// After a round that was not played: the stakes stay as they are.
    void Reopen();

private:
    struct BetHistoryEntry {
        BetType betType;
        int chipValue;
    };
    struct Area {
        Ref<ChipStack> stack;
        int limit = 0;
        std::vector<int> lastBets = {};
    };

    bool CanCover(std::int64_t total);
    void AddBet(BetHistoryEntry bet);
    void ShowEmptyTable();
    void UpdateTotalBetDisplay() { ui->UpdateBetAmountText(double(GetTotalCurrentBet())); }
    void Play(std::string_view cue) { ui->room->audio->Play(cue); }

    Routine SideWin(BetType winner, std::int64_t profit, double winAmount);
    Routine TieWin(std::int64_t profit, double winAmount);
    Routine SpawnProfitChips(std::int64_t amount, BetType area);
    Routine CollectChips(BetType area);
    void DestroyLosingChips(BetType winner);
    void DestroyWinningChips();

    Ref<UIManager> ui;
    /// From the largest down.
    std::vector<int> chipValues;
    std::array<Area, 3> areas;
    std::vector<BetHistoryEntry> betHistory;
    bool betsLocked = false;
    bool betPlacedOnce = false;
};

} // namespace Platform::Games::OT_ZYQE
