/*
 * Connects the reels, the win panel, the tournament and the bet display to the base game's round.
 * A result passes its win to the tournament as it is read, and the payload kept here later gives
 * OnSpinEnd the amount to celebrate. The spin button is handled by three pointer events and one
 * routine, which share the hold handle, the ring and holdConsumed: a release before 1.5 seconds
 * spins, while a press held that long starts auto spin.
 */
#include "GameManager.h"

namespace Platform::Games::SL_GAVO {

// Long enough that a slow tap still spins once.
constexpr float autoSpinHoldDuration = 1.5f;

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
    bets = std::make_unique<Bets>(*this);
    // Only the label's own node is switched off. The digit slots hang from its parent, so they
    // stay in view.
    hud.totalBet_text->GetNode().SetActive(false);
    Node& spin = hud.SlotStart_Button->GetNode();
    Node& ring = hud.centre->AddChild("HoldRing", {.at = spin.Position(), .size = spin.Size() + 32.0f});
    holdRing = ring.Add<Image>(Shape{.radius = 999, .fill = Color::Clear, .borderWidth = 12, .border = Rgb(0x7dffb0)});
    holdRing->fill = Fill::Clockwise;
    holdRing->SetFillAmount(0);
    ring.SetSiblingIndex(spin.SiblingIndex());
}

void GameManager::InitGame(const Json& features) {
    paytable.PopulateSymbolsPayout(init.uiData, ReadPart<Features>(features).anyPayouts);
}

// The tournament counts a spin's win as soon as the result is in.
ResultData GameManager::ReadResult(const Json& given) {
    ResultData result = Controller::GameManager::ReadResult(given);
    tournament->HandleSpinResult(ReadPart<Payload>(result.payload).currentWinning);
    return result;
}

void GameManager::ReadPayload(const Json& given) { payload = ReadPart<Payload>(given); }

Routine GameManager::LandReels() {
    // The sound is set up as a loop, so it would play on over the landing if it were not stopped
    // first.
    audio->Stop("reelspin");
    return Controller::GameManager::LandReels();
}

Routine GameManager::OnSpinEnd() {
    shownBalance.ShowServerBalance();
    winPanel->PlayWinCelebration(payload.currentWinning, bets->Total());
    co_await NextFrame();
    // Auto spin waits here until the celebration is over. After a single spin the routine ends
    // with the celebration still running.
    if (state->isAutoSpin) co_await WaitWhile([this] { return IsCelebrating(); });
}

void GameManager::BindSpinButtons() {
    PointerEvents& pointer = hud.SlotStart_Button->GetNode().GetOrAdd<PointerEvents>();
    pointer.onDown.Add(this, [this] { OnSpinPointerDown(); });
    pointer.onUp.Add(this, [this] { OnSpinPointerUp(); });
    pointer.onExit.Add(this, [this] { CancelHold(); });
}

void GameManager::OnSpinPointerDown() {
    if (!hud.SlotStart_Button->IsInteractable() || !IsIdle()) return;
    holdConsumed = false;
    audio->Play("uibutton");
    CancelHold();
    hold = StartRoutine(SpinHoldRoutine());
}

Routine GameManager::SpinHoldRoutine() {
    for (float held = 0; held < autoSpinHoldDuration; held += Clock::DeltaTime()) {
        // The ring follows the summed frame times: after 0.75 of the 1.5 seconds it is half full.
        holdRing->SetFillAmount(held / autoSpinHoldDuration);
        co_await NextFrame();
    }
    holdRing->SetFillAmount(0);
    // Tested again because the button or the game may have changed state during the hold.
    if (!hud.SlotStart_Button->IsInteractable() || !IsIdle()) co_return;
    // Set before auto spin starts, so that the release which follows does not call ExecuteSpin as
    // well.
    holdConsumed = true;
    autoSpins->Start(-1);
}

void GameManager::CancelHold() {
    hold.Stop();
    holdRing->SetFillAmount(0);
}

void GameManager::OnSpinPointerUp() {
    // The routine is stopped first, so a short press cannot go on to start auto spin after its
    // release.
    CancelHold();
    if (!holdConsumed) ExecuteSpin();
}

} // namespace Platform::Games::SL_GAVO
