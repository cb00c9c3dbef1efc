#include "GameManager.h"

#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_FOXI {

GameManager::GameManager(const Cabinet& cabinet, SlotController& reels, DiamondTable diamondTable,
                         WinAnimController& winAnim, FreeSpinController& freeSpins)
    : Controller::GameManager(cabinet, reels), slotManager(reels), diamondTable(std::move(diamondTable)),
      winAnim(winAnim), freeSpinController(freeSpins), paytable(*ui) {
    bets = std::make_unique<Bets>(*this);
    hud.playerCurrentWinning->SetGlyphSheet(Assets::GetGlyphSheet("counter"));
    SetPlayerCurrentWinning(0);
}

void GameManager::InitGame(const Json& given) {
    features = ReadPart<Features>(given);
    paytable.Populate(features, init.gameData);
}

void GameManager::TakeLaterInit(const InitData& data) {
    // The diamonds pay what the server gave last; an init without features leaves them as they stand.
    if (data.features.IsNull()) return;
    features = ReadMessage<Features>(data.features);
    paytable.ShowDiamondPayouts(features);
    diamondTable.RefreshDiamondPayoutTexts(features, bets->Total());
}

void GameManager::Bets::Show() {
    Controller::Bets::Show();
    manager.diamondTable.RefreshDiamondPayoutTexts(manager.features, Total());
    for (const auto& [name, label] : manager.paytable.SymbolsTexts) {
        const Symbol* symbol = manager.FindSymbol(name);
        label->SetText(symbol && symbol->payout > 0 ? FormatNumber(LineBet() * symbol->payout, "0.##") : "");
    }
}

void GameManager::SetPlayerCurrentWinning(double amount) {
    hud.playerCurrentWinning->SetText(
        TextFormatter::FormatSpriteAmount(std::max(amount, 0.0), amount > 0 ? 0 : 2, TextFormatter::Point::At11));
}

void GameManager::ResetWinAnimation() {
    SetPlayerCurrentWinning(0);
    winAnim->Skip();
    diamondTable.StopDiamondPayoutRowWin();
    if (!state->isFreeSpin) diamondTable.PlayDiamondPayoutShineOverlay();
}

Routine GameManager::OnSpinEnd() {
    SetPlayerCurrentWinning(payload.winAmount);
    shownBalance.ShowServerBalance();

    const bool triggered = payload.TriggeredFreeSpins();
    const bool isEntry = triggered && !state->isFreeSpin;
    const int awarded = SpinCount(payload.freeSpins.awarded);
    if (triggered) {
        autoSpins->End();
        if (isEntry) freeSpinController->BeginSession();
        freeSpinController->RegisterAward(awarded);
        state->isFreeSpin = true;
    }
    winAnim->Trigger(payload.winAmount, bets->Total());
    co_await PresentDiamondsAndLines();
    if (state->isAutoSpin || state->isFreeSpin) co_await winAnim->WaitUntilDone();
    if (triggered) co_await PresentFreeSpinAward(awarded, isEntry);
}

Routine GameManager::PresentDiamondsAndLines() {
    const auto& [diamondCount, positions] = payload.featureWins;
    const bool diamondTrigger = diamondCount > 1 && !positions.empty();
    RoutineHandle cycle;
    if (diamondTrigger) {
        diamondTable.PlayDiamondPayoutRowWin(diamondCount);
        if (state->isAutoSpin || payload.TriggeredFreeSpins())
            cycle = StartRoutine(slotManager->PlayDiamondTriggeredCycle(positions));
        else slotManager->StartDiamondTriggered(positions);
    } else if (diamondCount == 1 && !positions.empty()) {
        slotManager->PlayDiamondIdle(positions.front());
    }

    const bool anotherSpinFollows =
        state->isAutoSpin || (state->isFreeSpin && freeSpinController->SpinsRemaining() > 0);
    if (!payload.lineWins.empty()) co_await slotManager->AnimateLineWins(payload.lineWins, anotherSpinFollows);
    co_await cycle;
    if (diamondTrigger && !state->isAutoSpin && !state->isFreeSpin) slotManager->StartDiamondTriggered(positions);
}

Routine GameManager::PresentFreeSpinAward(int awarded, bool isEntry) {
    RoutineHandle startPanel;
    co_await slotManager->PlayFreeSpinTriggeredSequence(
        [&] { startPanel = StartRoutine(freeSpinController->PlayStartPanel(awarded)); });
    co_await startPanel;
    if (!isEntry) co_return;
    audio->Play("fbg");
    co_await freeSpinController->FadeInFreeSpinUi();
}

Routine GameManager::AfterSpin() {
    if (!state->isFreeSpin) co_return;
    while (freeSpinController->SpinsRemaining() > 0) {
        // A lost link ends the run where it stands: behind the disconnection popup nothing more is played or
        // counted, and the end panel does not open on a run that the server still holds.
        if (session->IsLost()) co_return;
        freeSpinController->BeforeSpin();
        co_await OneSpinFlow();
        // The link was lost as the spin started, before it was asked for: it is not one of the run's, which ends where
        // it stands with the count of the spins that the server played.
        if (!spinAsked) {
            freeSpinController->TakeBackSpin();
            co_return;
        }
        // One that the server refused was not played either: the run still owes it, and goes on.
        if (spinRefused) freeSpinController->TakeBackSpin();
        freeSpinController->AccumulateWin(payload.winAmount);
        if (freeSpinController->SpinsRemaining() > 0) co_await freeSpinController->InterSpinDelay();
    }
    state->isFreeSpin = false;
    co_await freeSpinController->ShowEndPanel([this](double total) { SetPlayerCurrentWinning(total); });
    audio->Play("bg");
}

} // namespace Platform::Games::SL_FOXI
