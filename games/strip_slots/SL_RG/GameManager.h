#pragma once

#include "Interface.h"
#include "Paytable.h"
#include "Reels.h"
#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_RG {

/// The common round, and what this game does once a result has arrived: a win counts up in the readout while its
/// lines show, the Inferno jackpot is presented before a free-spin trigger of the same spin, and free spins wait for
/// the player's start. A result with a symbol that the reels cannot draw ends the game's play for good.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, Reels& reels, Interface& interface, FreeSpinScreens& screens,
                Paytable paytable);

    double GetTotalPay() const override;
    /// The balance that a feature holds, while it does.
    double DisplayBalance() const override;
    Slot::ControlState Controls() const override;
    const GameConfig& RGConfig() const { return rgConfig; }
    /// For the symbol card and the rules: (count, payout) from five of a kind down.
    std::vector<std::pair<int, double>> GetSymbolPayoutRows(const Slot::SymbolInfo* symbol,
                                                            bool applySelectedBet) const;
    /// The spin result could not be drawn; no further spin starts.
    bool HasSpinResultError() const { return spinResultError; }

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    Matrix StartMatrix() const override;
    Answer<Json> StartSpin() override;
    void OnInitialized() override;
    void OnResultArrived() override;
    void OnBetChanged() override;
    void OnDisconnected() override;
    void EndFailedRound(const RoundFailure& failure) override;
    /// A result that could not be drawn starts no round again, not even a free spin's.
    bool HoldsRounds() const override { return spinResultError; }
    /// Free spins cut short hold their balance no longer: the readout shows the last that the server gave.
    void EndBalanceHold() override { interface->HoldRoyalGarnetFreeSpinBalance(false); }
    double ShownWin(const Slot::SpinResult& result) const override;

    Routine PresentResult() override;
    Routine PresentFeatures() override;
    Routine PresentLines(std::vector<WinLine> lines, bool replays, std::function<void(float)> countUp);
    /// Boxes the diamonds, counting up a win that has no lines of its own.
    Routine PlayRoyalGarnetFreeSpinTrigger(std::vector<int> diamonds, std::function<void(float)> countUp);
    Routine PlayRoyalGarnetJackpot(SpinResult result);
    Routine CountUp(float duration, std::function<void(float)> countUp);
    bool TriggersFreeSpins(const Slot::SpinResult& result) const;

    Ref<Reels> rgReels;
    Ref<Interface> interface;
    Ref<FreeSpinScreens> screens;
    Paytable paytable;
    GameConfig rgConfig;
    /// The game's own part of the result that is held.
    SpinResult held;
    std::optional<int> unmappedSymbol;
    bool spinResultError = false;
    /// A win or feature is presented: the controls wait.
    bool isShowingWin = false;
    std::function<void(float)> triggerCountUp;
    RoutineHandle jackpotLines;
};

} // namespace Platform::Games::SL_RG
