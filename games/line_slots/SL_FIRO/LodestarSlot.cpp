#include "LodestarSlot.h"

#include "StrongboxPick.h"

namespace Platform::Games::SL_FIRO {

LodestarSlot::LodestarSlot(const Cabinet& cabinet, SlotOptions options, LodestarControls extra, PayLines& payLines)
    : SlotBehaviour(cabinet, std::move(options)), extra(std::move(extra)), payLines(payLines) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    runs = std::make_unique<Runs>(*this);
}

void LodestarSlot::Awake() {
    SlotBehaviour::Awake();
    extra.BetPerLine_Button->onClick.Add(this, &LodestarSlot::ChangeBetCycle);
    extra.BetPlus_Button->onClick.Add(this, [this] { ChangeSpinAmount(true); });
    extra.BetMinus_Button->onClick.Add(this, [this] { ChangeSpinAmount(false); });
    chests =
        PickBonus::Build(*features, *session, *audio, StrongboxPick(), {.WriteBack = [this](const PickAnswer& over) {
            // The strongbox that ends the bonus tells the round's whole win, and the balance after it.
            result.winAmount = over.winAmount;
            session->SetServerBalance(over.balance);
            Settle();
        }});
    ui->AddBonusExit(*features->Find("ChestBonus/BonusGame"));
    ShowSpinCounter();
}

// The game's own buttons follow the template's group: free while it is, and the count within 0 and 50.
void LodestarSlot::Update() {
    const bool free = controls.TBetPlus_Button->IsInteractable();
    extra.BetPerLine_Button->SetInteractable(free);
    extra.BetPlus_Button->SetInteractable(free && SpinCounter < maxAutoSpins);
    extra.BetMinus_Button->SetInteractable(free && SpinCounter > 0);
    controls.AutoSpin_Button->SetInteractable(free && SpinCounter > 0);
}

void LodestarSlot::Bets::ShowFirstTexts() {
    slot.payLines->SetLines(slot.initialData.gameData.lines);
    slot.controls.TotalWin_text->SetText("0");
}

void LodestarSlot::Bets::TakeLaterInit() {
    if (!slot.session->IsInitialized()) slot.stakesServerLines = false;
    BetsOf::TakeLaterInit();
}

void LodestarSlot::Bets::ChangeBet(bool IncDec) {
    slot.stakesServerLines = false;
    BetsOf::ChangeBet(IncDec);
}

void LodestarSlot::Bets::MaxBet() {
    slot.stakesServerLines = true;
    BetsOf::MaxBet();
}

double LodestarSlot::Bets::TotalBet() const {
    if (!slot.stakesServerLines) return BetsOf::TotalBet();
    return slot.LineBet() * double(slot.initialData.gameData.lines.size());
}

SpinResult LodestarSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadWins(message, options.absentWins);
    const auto lineCount = std::ssize(initialData.gameData.lines);
    for (const Win& win : read.wins) Expect(win.line >= 0 && win.line < lineCount, "wins on known lines");
    read.bonusStop = ReadTriggeredBonus(message, {.key = "isTriggered"});
    return read;
}

void LodestarSlot::ChangeBetCycle() {
    bets->ChangeBet(true);
    bets->CompareBalance();
}

void LodestarSlot::ChangeSpinAmount(bool up) {
    audio->PlayButtonAudio();
    SpinCounter = std::clamp(SpinCounter + (up ? 1 : -1), 0, maxAutoSpins);
    ShowSpinCounter();
}

void LodestarSlot::ShowSpinCounter() { extra.SpinCounter_text->SetText(std::to_string(SpinCounter)); }

void LodestarSlot::Runs::AutoSpin() {
    if (slot.SpinCounter < 1 || slot.IsAutoSpin() || slot.IsSpinning()) return;
    slot.audio->PlayButtonAudio();
    RunsOf::AutoSpin();
}

void LodestarSlot::Runs::StopAutoSpin() {
    RunsOf::StopAutoSpin();
    slot.SpinCounter = 0;
    slot.ShowSpinCounter();
}

// Each round of auto spin takes one from the count; auto spin ends after the last one's pause.
Routine LodestarSlot::Round() {
    if (IsAutoSpin()) {
        --SpinCounter;
        ShowSpinCounter();
    }
    co_await SlotBehaviour::Round();
}

void LodestarSlot::Lines::ClearWins() {
    slot.WinAnimRoutine.Stop();
    LinesOf::ClearWins();
    slot.payLines->ResetAllPayLines();
}

// The lines take turns behind whatever holds the round; the balance is the server's before the strongboxes open.
Routine LodestarSlot::Tail() {
    // As many seconds as lines won, chosen on the reels' own win before the bonus can change the round's; a round
    // that won nothing a fifth of one.
    spinPause = result.winAmount > 0 ? float(result.wins.size()) : 0.2f;
    if (result.winAmount > 0) winLines->CheckPayoutLineBackend();
    winLines->CheckForFeaturesAnimation();
    Settle();
    if (IsBonusTriggered()) co_await ShowBonus();
    else co_await awards->CheckWinPopups();
    if (result.winAmount > 0) WinningsAnim(true);
}

Routine LodestarSlot::PlayBonus() {
    co_await chests->StartBonus(BetCounter);
    // However the bonus ended, the last balance that the server gave shows.
    Settle();
}

// A failed round pauses a fifth of a second.
float LodestarSlot::PauseAfterRound(bool failed) const { return failed ? 0.2f : spinPause; }

void LodestarSlot::Lines::CheckPayoutLineBackend() {
    if (slot.result.wins.empty()) return;
    for (const Win& win : slot.result.wins) slot.payLines->ActivatePayLine(win.line, false);
    slot.RestartRoutine(slot.WinAnimRoutine, slot.WinLineShow(slot.result.wins));
}

// Five passes: each line alone with its cells, then a pause with none; then all of them together.
Routine LodestarSlot::WinLineShow(std::vector<Win> wins) {
    const auto hold = [this] { return IsAutoSpin() ? 1.0f : 1.25f; };
    for (int pass = 0; pass < 5; ++pass) {
        payLines->ResetAllPayLines();
        for (const Win& win : wins) {
            payLines->ActivatePayLine(win.line, false);
            for (const Cell cell : PayCalculator->CellsOf(win.line, win.positions.size()))
                winLines->StartGameAnimation(cell);
            co_await Wait(hold());
            payLines->ResetAllPayLines();
            reels->StopAnimations();
        }
        co_await Wait(hold());
    }
    for (const Win& win : wins) payLines->ActivatePayLine(win.line, false);
}

} // namespace Platform::Games::SL_FIRO
