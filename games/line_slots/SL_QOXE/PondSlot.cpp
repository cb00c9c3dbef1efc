#include "PondSlot.h"

namespace Platform::Games::SL_QOXE {

PondSlot::PondSlot(const Cabinet& cabinet, SlotOptions options) : SlotBehaviour(cabinet, std::move(options)) {
    winLines = std::make_unique<Lines>(*this);
}

// A result knows no bonus, jackpot or free spins; a scatter that it leaves out won nothing.
SpinResult PondSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape(), {}, options.absentMembers);
    read.wins = ReadWins(message, options.absentWins);
    if (!message["scatter"].IsNull()) read.scatter = Required<Scatter>(message, "scatter");
    return read;
}

void PondSlot::Lines::CheckPayoutLineBackend() {
    if (slot.result.wins.empty()) return slot.audio->StopWLAaudio();
    // The lines that the server lists light, the label pulses, even when it pays nothing for them; only the sound
    // goes with a win.
    if (slot.result.winAmount > 0) slot.audio->PlayWLAudio("win");
    for (const Win& win : slot.result.wins) AnimateWin(win);
    slot.WinningsAnim(true);
    // A return to the front now ends the win's sound; a win on no line leaves the round's guard standing.
    slot.LiftWinSoundGuard();
}

// Behind a win popup the labels still tell the round as it began: no win yet, and the stake taken off.
Routine PondSlot::Tail() {
    winLines->CheckPayoutLineBackend();
    winLines->CheckForFeaturesAnimation();
    co_await awards->CheckWinPopups();
    Settle();
}

} // namespace Platform::Games::SL_QOXE
