#include "LoungeSlot.h"

namespace Platform::Games::SL_ZOKY {

LoungeSlot::LoungeSlot(const Cabinet& cabinet, SlotOptions options, UIManager& uiManager,
                       AudioController& audioController, SceneLines& lines, CompanionOverlays& overlays)
    : SlotBehaviour(cabinet, std::move(options)), uiManager(uiManager), audioController(audioController), lines(lines),
      overlays(overlays) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    awards = std::make_unique<Awards>(*this);
}

void LoungeSlot::Awake() {
    SlotBehaviour::Awake();
    // The picks' answers change the session's player, not the labels while the belt is open.
    _bonusManager = BonusController::Build(*this, *uiManager, *audioController);
}

void LoungeSlot::Bets::ShowFirstTexts() { slot.lines->DrawLines(slot.initialData.gameData.lines); }

void LoungeSlot::Lines::ClearWins() {
    LinesOf::ClearWins();
    slot.lines->ResetLines();
    slot.overlays->HideAll();
}

// The winning lines switch on and their cells animate, as far along each line as the win reaches.
void LoungeSlot::Lines::CheckPayoutLineBackend() {
    if (slot.result.winAmount <= 0 || slot.result.wins.empty()) return slot.audio->StopWLAaudio();
    slot.audio->PlayWLAudio("win");
    for (const Win& win : slot.result.wins) {
        slot.lines->GeneratePayoutLinesBackend(win.line);
        AnimateWin(win);
    }
}

void LoungeSlot::Lines::StartGameAnimation(Cell cell) {
    slot.overlays->Show(cell);
    LinesOf::StartGameAnimation(cell);
}

SpinResult LoungeSlot::ReadResult(const Json& message) {
    // Free spins are not the lounge's: whatever the result says of them is not read.
    return ReadFlaggedSpin(message, reels->Shape(), options.absentWins);
}

// The lines with their win and the feature symbols; the jackpot's popup; the win and balance of the spin's answer; then
// the suitcases, after which the balance is their last answer's and the win adds their total, or the win's popup.
Routine LoungeSlot::Tail() {
    winLines->CheckPayoutLineBackend();
    if (result.winAmount > 0) {
        ShowWin(result.winAmount);
        // The win is logged alone, as the bet index of each spin is.
        Log::Info("{}", FormatNumber(result.winAmount));
    }
    winLines->CheckForFeaturesAnimation();
    if (result.jackpot.isTriggered) co_await uiManager->PopulateWin(4, result.jackpot.amount);
    Settle();
    if (IsBonusTriggered()) {
        co_await PlayBonus();
        // The balance is the last suitcase's answer, and the win reads what the round paid: its lines and the
        // suitcases' total.
        Settle(false);
        ShowWin(result.winAmount + _bonusManager->totalWin);
    } else if (const std::optional<WinTier> tier = awards->WinTierOfResult())
        co_await uiManager->PopulateWin(int(*tier), result.winAmount);
}

Routine LoungeSlot::PlayBonus() { co_await _bonusManager->GetSuitCaseList(); }

// Big, huge and mega from 10, 15 and 20 total bets, which a jackpot leaves out; any scatter amount opens mega when no
// lower tier applies, also after a jackpot.
std::optional<WinTier> LoungeSlot::Awards::WinTierOfResult() const {
    if (!slot.result.jackpot.isTriggered)
        if (auto tier = TierOf(slot.result.winAmount, slot.TotalBet(), slot.options.tiers)) return tier;
    if (slot.result.scatter.amount > 0) return WinTier::Mega;
    return std::nullopt;
}

// Every round of auto spin ends with a second of its own after the pause of its win or loss.
float LoungeSlot::PauseAfterRound(bool failed) const { return SlotBehaviour::PauseAfterRound(failed) + 1; }

} // namespace Platform::Games::SL_ZOKY
