#include "GameManager.h"

namespace Platform::Games::SL_GAVO {

constexpr float autoSpinHoldDuration = 5;

GameManager::GameManager(const Cabinet& cabinet, SlotController& reels, WinPanel& winPanel,
                         TournamentController& tournament)
    : Controller::GameManager(cabinet, reels,
                              {.stakeIsPerLine = false,
                               .leastDisplayTicks = 0,
                               .sync = SyncRule::WarnAndForgive,
                               .resetsBeforeBalanceTest = false,
                               .betMinusSound = "betminus",
                               .betPlusSound = "betplus"}),
      winPanel(winPanel), tournament(tournament), paytable(*ui),
      totalBetDigits(*hud.totalBet_text->GetNode().Parent(), {0, -16}, 6, {31, 58}) {
    hud.totalBet_text->GetNode().SetActive(false);
}

void GameManager::InitGame(const Json& features) {
    paytable.PopulateSymbolsPayout(init.uiData, ReadPart<Features>(features).anyPayouts);
}

void GameManager::ReadPayload(const Json& given) {
    payload = ReadPart<Payload>(given);
    tournament->HandleSpinResult(payload.currentWinning);
}

Routine GameManager::LandReels() {
    audio->Stop("reelspin");
    return Controller::GameManager::LandReels();
}

Routine GameManager::OnSpinEnd() {
    ShowServerBalance();
    winPanel->PlayWinCelebration(payload.currentWinning, CurrentTotalBet());
    co_await NextFrame();
    if (state->isAutoSpin) co_await WaitWhile([this] { return IsCelebrating(); });
}

void GameManager::BindSpinButtons() {
    PointerEvents& pointer = hud.SlotStart_Button->GetNode().GetOrAdd<PointerEvents>();
    pointer.onDown.Add(this, [this] { OnSpinPointerDown(); });
    pointer.onUp.Add(this, [this] { OnSpinPointerUp(); });
    pointer.onExit.Add(this, [this] { hold.Cancel(); });
}

void GameManager::OnSpinPointerDown() {
    if (!hud.SlotStart_Button->IsInteractable() || !IsIdle()) return;
    holdConsumed = false;
    audio->Play("uibutton");
    hold.Cancel();
    hold = After(this, autoSpinHoldDuration, [this] {
        if (!hud.SlotStart_Button->IsInteractable() || !IsIdle()) return;
        holdConsumed = true;
        StartAutoSpin(-1);
    });
}

void GameManager::OnSpinPointerUp() {
    hold.Cancel();
    if (!holdConsumed) ExecuteSpin();
}

} // namespace Platform::Games::SL_GAVO
