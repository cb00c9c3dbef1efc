#include "SlotManager.h"

#include "kit/slot_manager/SpinControls.h"
#include "kit/slot_manager/UIManager.h"

namespace Platform::Games::SL_KOJY {
namespace {

constexpr float heatUpShowing = 2;
constexpr float triggerShowing = 3;
constexpr float combinedShowing = 2;
constexpr std::array spinDelays{0.3f, 0.2f, 0.05f};

} // namespace

SlotManager::SlotManager(const Managed::Client& client, Managed::Reels& reels, RoundParts chosen)
    : Managed::SlotManager(client, reels, *chosen.wins, {.refusalWait = 1, .leavesStakeShown = true}),
      parts(std::move(chosen)) {
    turboStopGap = 0;
}

void SlotManager::Attach(Managed::FreeSpinControls& controls) {
    freeSpins = controls;
    controls.announcesAtStart = true;
    // The count is the last result's.
    controls.onStarting.Add(this, [this](int) {
        freeSpinsRemaining = payload.freeSpinsRemaining;
        freeSpins->UpdateFreeSpinCount(freeSpinsRemaining);
    });
}

float SlotManager::SpinDelay() const { return spinDelays.at(std::size_t(Speed())); }

void SlotManager::OnInit(const Json& message) {
    const DialInit init = ReadMessage<DialInit>(message);
    if (init.gameData.megaDial) parts.bonusManager->IntializeBonusWheelValue(*init.gameData.megaDial);
    parts.wins->SetPayLines(client.ui->InitialData().gameData.lines);
    UpdateHeatUpText();
}

void SlotManager::UpdateHeatUpText() {
    // The values for c symbols are the tenth symbol's entry c - 1.
    const std::vector<Managed::Symbol>& symbols = client.ui->InitialData().uiData.paylines.symbols;
    if (symbols.size() < 10) return;
    // Only the counts that the list reaches are written: the others keep what they showed, the scene's "-" at first.
    const std::vector<double>& values = symbols[HeatUpSymbolId].multiplier;
    for (std::size_t group = 0; group < parts.heatUpTexts.size() && group + 1 < values.size(); ++group)
        parts.heatUpTexts[group]->SetText(FormatNumber(values[group + 1]));
}

void SlotManager::OnRoundStart() {
    client.controls->HideStartButton();
    client.controls->SetAutoSpinStopButtonInteractable(true);
    if (isInFreeSpins) freeSpins->UpdateFreeSpinCount(--freeSpinsRemaining);
}

Managed::Wins SlotManager::ReadPayload(const Json& message) {
    payload = ReadMessage<Payload>(message);
    if (isInFreeSpins) {
        _freeSpinsRoundWinTotal += payload.winAmount;
        freeSpinsRemaining = payload.freeSpinsRemaining;
    }
    return {payload.winAmount, Managed::ToLineWins(payload.lineWins)};
}

Routine SlotManager::BeforeRequest() {
    // The reels have set off: the last heat-up's fire goes out with them, however long the answer takes.
    HideFire();
    co_return;
}

void SlotManager::OnResultLaid() { HeatUpCount = 0; }

void SlotManager::OnReelStopped(int reel) {
    for (const Cell cell : outcome.grid.FindSymbols(HeatUpSymbolId))
        if (cell.col == reel) ++HeatUpCount;
}

void SlotManager::ShowFire(int count) {
    const std::vector<Ref<ImageAnimation>>& fires = parts.HeatUpFireObjects;
    if (fires.empty()) return;
    // More than the fires drawn burn as the largest.
    PlayFrames(*fires[std::size_t(std::clamp(count - 2, 0, int(fires.size()) - 1))]);
}

void SlotManager::HideFire() {
    for (const Ref<ImageAnimation>& fire : parts.HeatUpFireObjects) {
        fire->StopAnimation();
        fire->GetNode().SetActive(false);
    }
}

Routine SlotManager::PlayFeatures() {
    Managed::UIManager& ui = *client.ui;
    if (isInFreeSpins) {
        freeSpins->UpdateFreeSpinCount(freeSpinsRemaining);
        freeSpins->UpdateFreeSpinTotalWin(_freeSpinsRoundWinTotal);
    }
    if (HeatUpCount >= 2) {
        client.audio->Play("heatEmUp");
        ui.UpdateBalance(ui.currentBalance + payload.heatEmUpWin, true);
        LeaveShown(ui.currentBalance + payload.heatEmUpWin, Managed::Shown::Counted);
        // Held in the balance that the line wins and the dial count on from, so that none of it drops off the shown
        // balance.
        ui.currentBalance += payload.heatEmUpWin;
        if (isInFreeSpins) {
            _freeSpinsRoundWinTotal += payload.heatEmUpWin;
            freeSpins->UpdateFreeSpinTotalWin(_freeSpinsRoundWinTotal);
            ui.UpdateWin(_freeSpinsRoundWinTotal, false);
        } else {
            ui.UpdateWin(payload.heatEmUpWin, false);
        }
        ShowFire(HeatUpCount);
        parts.wins->Highlight(outcome.grid, HeatUpSymbolId);
        co_await Wait(heatUpShowing);
    }
    if (payload.isWheelTriggered) co_await PlayDial();
}

Routine SlotManager::PlayDial() {
    HideFire();
    parts.wins->HideWinAnimations();
    parts.wins->Highlight(outcome.grid, DialSymbolId);
    co_await HoldAutoSpinStop(triggerShowing);
    client.audio->Play("bonusWheelTrigger");
    // A trigger without a dial to play goes on at once.
    if (!payload.megaDialBonus || !payload.megaDialBonus->isTriggered) co_return;
    hasDialStarted = false;
    parts.popup->ShowUniversalWinPopup(WinPopupType::BonusTrigger, 0, 0, [this] {
        hasDialStarted = true;
        parts.bonusManager->BonusWheel(payload.megaDialBonus);
    });
    co_await WaitUntil([this] { return hasDialStarted; });
    co_await WaitUntil([this] { return parts.bonusManager->isBonusFinished; });
    // The award's count onto the balance stands as the lines' would.
    LeaveShown(client.ui->currentBalance, Managed::Shown::Counted);
}

Routine SlotManager::HoldAutoSpinStop(float seconds) {
    Managed::SpinControls& controls = *client.controls;
    if (autoSpins.IsAutoSpin()) controls.SetAutoSpinStopButtonInteractable(false);
    co_await Wait(seconds);
    controls.SetAutoSpinStopButtonInteractable(true);
}

Routine SlotManager::PresentWins() {
    if (payload.lineWins.empty()) co_return;
    HideFire();
    Managed::UIManager& ui = *client.ui;
    BlazeWins& wins = *parts.wins;
    const auto holdsBack = [this] { return autoSpins.IsAutoSpin() || payload.isFreeSpinsTriggered || isInFreeSpins; };
    wins.PlayWinSound(outcome);
    // The count goes from what the readout shows, a heat-up's pay included, to the lines' win (the run's total in free
    // spins).
    ui.UpdateWin(isInFreeSpins ? _freeSpinsRoundWinTotal : payload.winAmount, true);
    ui.UpdateBalance(ui.currentBalance + payload.winAmount, true);
    // A spin's end takes the server's balance without writing it: the count stands, a free run's last one too.
    LeaveShown(ui.currentBalance + payload.winAmount, Managed::Shown::Counted);
    if (!holdsBack()) {
        wins.StartWinLinesLoop(outcome);
        co_return;
    }
    wins.ShowCombinedWinLinesHighlight(outcome);
    co_await Wait(combinedShowing);
    if (!holdsBack()) wins.StartWinLinesLoop();
}

Routine SlotManager::AfterRound() {
    if (payload.isFreeSpinsTriggered) co_await PlayFreeSpinTrigger();
    if (isInFreeSpins) co_await PlayFreeSpins();
}

Routine SlotManager::PlayFreeSpinTrigger() {
    if (!isInFreeSpins) _freeSpinsRoundWinTotal = 0;
    client.audio->Play("scatterTrigger");
    HideFire();
    parts.wins->HideWinAnimations();
    isInFreeSpins = false;
    parts.wins->Highlight(outcome.grid, ScatterSymbolId);
    co_await HoldAutoSpinStop(triggerShowing);

    client.audio->Play("freeSpinsWon");
    // The counter, shown only in a run, keeps the run's count and total under the popup.
    freeSpins->OnFreeSpinsTriggered(payload.freeSpinsAdded);
    freeSpins->UpdateFreeSpinTotalWin(_freeSpinsRoundWinTotal);
    client.controls->ShowStartButton(false);
    parts.popup->ShowUniversalWinPopup(WinPopupType::FreeSpinTrigger, 0, payload.freeSpinsAdded,
                                       [this] { client.controls->ShowStartButton(true); });
    co_await WaitUntil([this] { return isInFreeSpins; });
}

Routine SlotManager::PlayFreeSpins() {
    while (payload.isFreeSpinActive) {
        client.controls->ShowFreeSpinBetweenSpinsPlaceholder();
        co_await Wait(SpinDelay());
        co_await StandWhileLost();
        winLines->StopWinLinesLoop();
        OnRoundStart();
        co_await PlaySpin();
        TakeServerBalance();
        if (payload.isFreeSpinsTriggered) co_await PlayFreeSpinTrigger();
    }
    isFreeSpinCompletePopupPending = true;
    isInFreeSpins = false;
    client.audio->Play("freeSpinsWinAmount");
    parts.popup->ShowUniversalWinPopup(WinPopupType::FreeSpinComplete, _freeSpinsRoundWinTotal, 0,
                                       [this] { StartRoutine(EndFreeSpinsTransitionSequence()); });
    co_await WaitWhile([this] { return isFreeSpinCompletePopupPending; });
}

Routine SlotManager::EndFreeSpinsTransitionSequence() {
    // Auto play goes on from the take, while the film covers the change.
    isFreeSpinCompletePopupPending = false;
    TransitionFilm& film = *parts.transitionBackFilm;
    co_await film.FadeIn(0.2f);
    freeSpins->OnFreeSpinsEnded();
    co_await film.FadeOut();
}

} // namespace Platform::Games::SL_KOJY
