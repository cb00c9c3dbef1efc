/*
 * Turns a press of the spin button into either the end of a feature's wait or a new round, once
 * state, connection, locks and stake allow it.
 */
#include "kit/slot_client/Buttons.h"

#include "kit/slot_client/GameManager.h"

namespace Kit::Slot {

bool Buttons::IsLocked() const {
    return round.turns.State() == GameState::Initializing || round.winCelebration.celebration || round.settling ||
           round.isPresenting || round.hasFailed || round.HoldsRounds();
}

ControlState Buttons::CurrentControls() const {
    if (round.runs.IsFreeSpinHalted() && round.IsAtRest()) return {ControlState::Shown::Spin, !IsLocked(), false};
    return round.Controls();
}

bool Buttons::CanStartPlaying() const { return !WhyNotStartPlaying(); }

// The first obstacle in this order is the one reported; `LowBalance` is not among them, as
// `RequestSpin` covers the stake afterwards.
std::optional<StartRefusal> Buttons::WhyNotStartPlaying() const {
    if (round.runs.autoPlay) return StartRefusal::AutoPlayActive;
    if (round.turns.State() == GameState::Initializing) return StartRefusal::NotInitialized;
    if (!round.client.session->IsConnected()) return StartRefusal::NotConnected;
    if (round.turns.State() != GameState::Idle) return StartRefusal::SpinUnderWay;
    // In the idle state this also answers for a failed round or held rounds.
    if (IsLocked()) return StartRefusal::Presenting;
    if (round.freeSpins.isActive && !round.runs.IsFreeSpinHalted()) return StartRefusal::FreeSpins;
    return std::nullopt;
}

void Buttons::RequestSpin() {
    if (isAwaitingPress) Press();
    // A free spin that failed is played again without a stake.
    else if (CanStartPlaying() && (round.runs.IsFreeSpinHalted() || round.wallet.CoverStake())) round.StartPlaying();
}

Routine Buttons::WaitForPress(std::optional<float> limit) {
    isAwaitingPress = true;
    co_await WaitUntil([this] { return !isAwaitingPress; }, limit.value_or(1e30f));
    // After a timeout the flag is still set, and the next press would end no wait and start no
    // round.
    isAwaitingPress = false;
}

} // namespace Kit::Slot
