/*
 * Runs the reels' turn in a round: a respin marks them spinning, waits out the turn and lands them
 * on a given matrix.
 */
#include "kit/slot_client/Turns.h"

#include "kit/slot_client/GameManager.h"

namespace Kit::Slot {

void Turns::SetSpinSpeed(SpinSpeed speed) {
    currentSpinSpeed = speed;
    // Only a switch to QuickSpin while the reels are stopping hurries them; during Spinning it
    // just changes what `GetSpinDuration` returns next.
    if (round.options.hurriesOnSpeedChange && speed == SpinSpeed::QuickSpin && currentState == GameState::Stopping)
        round.reels->Hurry();
}

float Turns::GetSpinDuration() const {
    const RoundOptions& options = round.options;
    if (currentSpinSpeed == SpinSpeed::QuickSpin) return options.quickSpinCycleDuration;
    return currentSpinSpeed == SpinSpeed::Turbo ? options.turboSpinDuration : options.normalSpinDuration;
}

void Turns::SetReelsTurning() {
    currentState = GameState::Spinning;
    // A stop asked for in an earlier turn must not carry into this one.
    round.stopRequested = false;
    round.client.card->HideCard();
    round.client.ui->OnSpinStarted();
    round.reels->StartSpin();
}

Routine Turns::Respin(Matrix matrix, std::function<void()> started) {
    SetReelsTurning();
    if (started) started();
    co_await round.TurnReels(std::nullopt);
    co_await round.LandReels(std::move(matrix));
}

void Turns::ExpectWhole(const Matrix& matrix) const {
    const GameConfig& config = round.gameConfig;
    // Checked reel by reel, so one short reel fails the matrix.
    const auto isWhole = [&config](const std::vector<int>& reel) { return int(reel.size()) == config.rowCount; };
    Expect(int(matrix.size()) == config.reelCount && std::ranges::all_of(matrix, isWhole),
           "a matrix of the size of the reels");
}

} // namespace Kit::Slot
