#pragma once

#include "SlotView.h"
#include "kit/classic_slot/LineRound.h"

namespace Platform::Games::SL_WUXA {

/// The round on five reels of four rows and 40 lines. It spins as long as the answer takes; the free games follow the
/// server's own state of them, so that a player who returns to free games under way goes on where the server stands.
class GameManager final : public LineRound {
public:
    GameManager(const RoundParts& parts, SlotView& view, Slot::SymbolInfoCard& card, FreeGamesPanels& panels);

    /// From a trigger's arrival until its free games have been presented to the end.
    bool AreFreeSpinControlsLocked() const;

private:
    Setup ReadInit(const Json& message) override;
    Outcome ReadResult(const Json& message) override;
    /// A stop press while the reels land hurries them.
    bool StopsWhileLanding() const override { return true; }
    bool MaySpin() const override;
    Routine PresentResult() override;
    /// A trigger, or a session of free games that the server reports running, starts them.
    void AwardFreeGames() override;

    Routine StartFreeSpins() override;
    /// Without the server's amount, the game win is that of the spin that awarded the games.
    double FreeGamesGameWin() const override;
    /// The free games' running win is the server's total of them where it tells one, else the trigger's win and
    /// the free games' own together.
    double RunningWin() const override;
    /// The end's total is the server's where it tells one.
    double FreeGamesTotalWin() const override;

    /// Free spins follow the server's state of them where it sends one.
    void CountFreeSpin() override;
    /// Free games of so many spins, or as the server's state of them says.
    void AwardFreeSpins(int spins);
    void WriteRules(Node& page) const override;
};

} // namespace Platform::Games::SL_WUXA
