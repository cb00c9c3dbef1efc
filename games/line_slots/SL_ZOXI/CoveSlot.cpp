#include "CoveSlot.h"

#include "ChestPick.h"

namespace Platform::Games::SL_ZOXI {

CoveSlot::CoveSlot(const Cabinet& cabinet, SlotOptions options, LineChooser& lines)
    : SlotBehaviour(cabinet, std::move(options)), lines(lines) {
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    runs = std::make_unique<Runs>(*this);
}

void CoveSlot::Awake() {
    SlotBehaviour::Awake();
    bar = FreeSpinBar::Build(controls, {.at = {-85, -62}, .scale = 0.32f});
    chests = PickBonus::Build(*features, *session, *audio, ChestPick(), {.WriteBack = [this](const PickAnswer& answer) {
        // The last answer tells the spin's whole win and the balance after it.
        result.winAmount = answer.winAmount;
        session->SetServerBalance(answer.balance);
    }});
    ui->AddBonusExit(*features->Find("ChestBonus/BonusGame"));
}

void CoveSlot::Bets::ShowFirstTexts() { slot.lines->Reset(LineCount()); }

SpinResult CoveSlot::ReadResult(const Json& message) {
    SpinResult read = SlotBehaviour::ReadResult(message);
    read.bonusStop = ReadTriggeredBonus(message);
    return read;
}

// The feature symbols move from the moment the result is on the reels, before they stop.
void CoveSlot::ReelSteps::PlaceResult() {
    ReelsOf::PlaceResult();
    slot.winLines->CheckForFeaturesAnimation();
}

// The chests come before the popups, which then tell the bonus's win; the balance and win show once they are done.
Routine CoveSlot::Tail() {
    winLines->CheckPayoutLineBackend();
    co_await ShowBonus();
    co_await awards->ShowJackpot();
    co_await awards->CheckWinPopups();
    Settle();
    // Any won round swells its win once it is written, a round whose answer names no line as well.
    if (result.winAmount > 0) WinningsAnim(true);
    runs->AwardFreeSpins();
}

Routine CoveSlot::PlayBonus() {
    Log::Info("___Bonus Started");
    // The lines' win sound stops as the chests come.
    audio->StopWLAaudio();
    co_await chests->StartBonus(0);
}

// The run's first board, and one won during it, show the bar full.
void CoveSlot::Runs::ShowFreeSpinsLeft(int left, int total) {
    FreeSpinBar& bar = *slot.bar;
    if (left == total) return bar.StartFreeSpins(total);
    bar.UpdateFreeSpinData(total > 0 ? float(left) / float(total) : 0, left);
}

Routine CoveSlot::Runs::AnnounceFreeSpins(int spins, int extra, bool retriggered) {
    if (spins > 0) slot.bar->StartFreeSpins(spins);
    co_await RunsOf::AnnounceFreeSpins(spins, extra, retriggered);
}

bool CoveSlot::Runs::BeginFreeSpinRun() {
    if (slot.IsAutoSpin()) Log::Info("is free spin : True");
    return RunsOf::BeginFreeSpinRun();
}

void CoveSlot::Runs::EndFreeSpinRun() {
    Log::Info(" End free Spin :{}", ResumesAutoSpin() ? "True" : "False");
    RunsOf::EndFreeSpinRun();
}

} // namespace Platform::Games::SL_ZOXI
