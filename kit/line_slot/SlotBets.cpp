// The steps of the init, the bets and the balance's check.

#include "kit/line_slot/SlotBehaviour.h"

#include <algorithm>

namespace Kit::LineSlot {

void SlotBets::TakeLaterInit() {
    // The session counts as set up only once the first init of its link has been applied.
    if (slot.options.handOffSetsUpAgain && !slot.session->IsInitialized()) {
        slot.SetInitialUI();
        return ShowFirstTexts();
    }
    // The pays are refreshed alone, the bet, its texts and the balance as they stand, unless that bet is no longer
    // offered or now stakes otherwise: then it is set again, its texts in `betFormat`, so that the bar tells what the
    // next spin stakes.
    const int offered = int(slot.initialData.gameData.bets.size());
    if (offered == 0) return;
    if (slot.LaterInitSetsBet()) return slot.SetBet(std::min(slot.BetCounter, offered - 1));
    if (slot.options.laterInitRefreshesPays) RefreshPays();
}

void SlotBets::ChangeBet(bool IncDec) {
    slot.audio->Play(slot.options.betCue);
    if (slot.initialData.gameData.bets.empty()) return;
    slot.SetBet(Wrap(slot.BetCounter + (IncDec ? 1 : -1), int(slot.initialData.gameData.bets.size())));
}

void SlotBets::MaxBet() {
    slot.audio->PlayButtonAudio();
    if (slot.initialData.gameData.bets.empty()) return;
    slot.SetBet(int(slot.initialData.gameData.bets.size()) - 1, slot.options.maxBetRefreshesPays);
    if (slot.options.maxBetChecksBalance) CompareBalance();
}

void SlotBets::TurboToggle() {
    slot.audio->PlayButtonAudio();
    slot.IsTurboOn = !slot.IsTurboOn;
    slot.controls.ShowTurbo(slot.IsTurboOn);
}

void SlotBets::RefreshPays() { slot.ui->paytable->PopulateSymbolsPayout(slot.initialData.symbols, slot.LineBet()); }

double SlotBets::TotalBet() const {
    if (!slot.SetInit || !slot.HasBet()) return 0;
    return slot.LineBet() * LineCount();
}

std::string SlotBets::ShownLineBet() const { return FormatNumber(slot.LineBet(), slot.options.betFormat); }

std::string SlotBets::ShownTotalBet() const { return FormatNumber(TotalBet(), slot.options.betFormat); }

int SlotBets::LineCount() const {
    const SlotOptions& options = slot.options;
    return options.Lines > 0 ? options.Lines : int(slot.initialData.gameData.lines.size());
}

void SlotBets::CompareBalance() {
    if (slot.IsBalanceShort()) slot.ui->LowBalPopup();
}

std::string SlotBets::BalanceFormat(double /*amount*/) const { return slot.options.moneyFormat; }

} // namespace Kit::LineSlot
