#pragma once

#include <functional>

#include "Messages.h"
#include "Reels.h"
#include "kit/presenter_slot/Paytable.h"
#include "kit/presenter_slot/Round.h"

namespace Platform::Games::SL_ZOWI {

using Presenter::IsValidBalance;

constexpr int wildId = 0;
constexpr int catId = 1;
/// The bonus symbol of an init that names none above 0.
constexpr int fallbackBonusId = 2;

/// The round of the board-bonus game: the balance waits for the server, a big win has its popup before the cells
/// play, 3, 4 or 5 golden cats give 7, 9 or 11 free spins that nothing adds to, and the server's word starts the board
/// bonus. An init resumes free spins or the board bonus.
class GameManager final : public Presenter::GameManager {
public:
    GameManager(const Slot::Client& client, SlotView& reels, Slot::WinPopup& winPopup, Presenter::Paytable paytable);

    const std::vector<MapTile>& Tiles() const { return tiles; }
    int InitialChances() const { return initialChances > 0 ? initialChances : 3; }
    /// Where the board bonus that the last result opened stands, when the result says; taken by the board as it opens.
    std::optional<TreasureHuntData> TakeHuntStart() { return std::exchange(huntStart, std::nullopt); }
    /// Darkens the grid after a spin without a win, until the next.
    Ref<Node> noWinShade;
    /// While the board's win is up its Take stands in the spin button's place, which is hidden.
    bool spinAreaTaken = false;
    /// Puts on the look of free spins at once, for free spins that an init resumes.
    std::function<void()> showFreeLook;
    Slot::ControlState Controls() const override;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadSpin(const Json& message, Presenter::ResultFeatures& found) override;
    int AwardedSpins(const Slot::SpinResult& result, const Presenter::ResultFeatures& found) const override;
    void OnInitialized() override;
    void OnServerBalanceSync(double amount) override;
    /// Where a result without a balance counts from: the balance now, unless a sync during the spin already took the
    /// stake, or the stake and the win.
    double GetSpinFallbackBaseBalance(double totalPay, double winAmount) const;
    Answer<Json> StartSpin() override;
    /// The balance waits for the server.
    double StakeAtStart() const override { return 0; }
    void OnBetChanged() override;
    Routine PresentResult() override;
    void OnRoundEnded(const Slot::SpinResult& result) override;
    Routine AnnounceBonus() override;
    Routine Resume(int freeSpins, bool boardBonus);

    Ref<SlotView> view;
    Presenter::Paytable paytable;
    std::vector<MapTile> tiles;
    int initialChances = 0;
    bool disabledDuringFreeGames = false;
    int requiredMaps = 3;
    int resumedFreeSpins = 0;
    bool resumesBoard = false;
    std::optional<TreasureHuntData> huntStart;
    RoutineHandle resuming;
    double spinStartBalance = 0;
    bool balanceSyncedDuringSpin = false;
    /// How far the first sync of the spin lowered the balance that it replaced.
    double spinSyncDrop = 0;
};

} // namespace Platform::Games::SL_ZOWI
