// The round's readings, its speed, its stop and the link. Round.cpp has the spin itself.

#include "kit/classic_slot/GameManager.h"

#include "engine/base/Multiples.h"
#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {
namespace {

const auto info = Reflect<GameManager>("Kit.Classic", "GameManager")
                      .Method("ExitGame", &GameManager::ExitGame)
                      .Field("IsAtRest", &GameManager::IsAtRest);

} // namespace

GameManager::GameManager(const RoundParts& parts, RoundOptions chosen)
    : session(parts.session), ui(parts.ui), popups(parts.popups), audio(parts.audio), reels(parts.reels),
      card(parts.card), options(std::move(chosen)) {
    reels->onSymbolTapped.Add(this, &GameManager::OnSymbolTapped);
    session->OnInit<Json>(this, [this](const Json& message) { init.OnInitDataReceived(message); });
    // The session has told why.
    session->onInitFailed.Add(this, [this] {
        init.Fail();
        popups->ShowServerError("Failed to parse game initialization data.");
    });
    session->onLost.Add(this, [this] { OnDisconnected(); });
    session->onBalanceSync.Add(this, [this](double synced) {
        if (spinAnswer.IsSettled()) pushedAfterAnswer = synced;
        // The session keeps it, and held free games show it at their end.
        if (options.freeGamesHoldBalance && freeGamesUnderWay) return;
        if (lastResult) lastResult->balance = synced;
        balance = synced;
        ui->UpdateBalanceDisplay();
    });
    session->onJackpotSync.Add(this, [this](const JackpotValues& values) { ui->UpdateJackpotDisplay(values); });
    session->onLatency.Add(this, [this](int milliseconds) { ui->UpdatePingDisplay(milliseconds); });
    session->onLost.Add(this, [this] { ui->UpdatePingDisplay("-- ms"); });
    // A link that fails before the configuration leaves the interface's wait nothing to wait for.
    session->onError.Add(this, [this](const std::string&) {
        if (!init.IsInitialized()) init.Fail();
    });
    ui->Attach(*this, *session, *popups);
}

bool GameManager::WinsStakes(const Outcome& outcome, double times) const {
    return ReachesMultiple(outcome.winAmount, times, bets.GetTotalPay());
}

bool GameManager::IsAtRest() const {
    return init.IsInitialized() && currentState == GameState::Idle && !autoPlay.IsAutoPlaying() && !lastResult &&
           !spinRoutine && !freeGames.IsRunning() && !InFreeGames() && !IsPresenting() && !ui->isSpecialWinActive;
}

void GameManager::SetBalance(double amount) {
    balance = amount;
    ui->UpdateBalanceDisplay();
}

double GameManager::WinTotal(const Outcome& outcome) const {
    return outcome.grandTotalWin > 0 ? outcome.grandTotalWin : outcome.winAmount;
}

bool GameManager::IsOpenForChoices() const {
    return currentState == GameState::Idle && !autoPlay.IsAutoPlaying() && !freeGamesUnderWay && !InFreeGames() &&
           !(lastResult && AwardsFreeGames());
}

void GameManager::OnSymbolTapped(const SymbolTap& tap) {
    if (reels->IsSpinning() || tap.symbolId < 0) return card->HideCard();
    card->ShowCard(tap);
}

// Speed and the stop

float GameManager::GetSpinDuration() const {
    if (currentSpinSpeed == SpinSpeed::QuickSpin) return options.quickSpinCycleDuration;
    return currentSpinSpeed == SpinSpeed::Turbo ? options.turboSpinDuration : options.normalSpinDuration;
}

void GameManager::SetSpinSpeed(SpinSpeed speed) {
    currentSpinSpeed = speed;
    if (options.hurriesOnQuickSpeed && speed == SpinSpeed::QuickSpin && currentState == GameState::Stopping)
        reels->Hurry();
}

void GameManager::RequestStop() {
    const bool landing = currentState == GameState::Stopping && StopsWhileLanding();
    if (currentState != GameState::Spinning && !landing) return;
    // A stop during autoplay ends the autoplay; the spin keeps its pace.
    if (autoPlay.IsAutoPlaying()) return autoPlay.StopAutoPlay();
    // A free spin plays out.
    if (isInFreeSpins) return;
    stopRequested = true;
    if (landing) reels->Hurry();
    ui->spin.DisableSpinButtonDuringStop();
}

// The link

void GameManager::OnDisconnected() {
    // A spin cut off before its result showed leaves the last balance that the server gave behind the popup, not the
    // shown one less a stake that the server may never have taken.
    const bool cutsSpin = currentState == GameState::Spinning || currentState == GameState::Stopping;
    spinRoutine.Stop();
    spinAnswer = {};
    if (autoPlay.IsAutoPlaying()) autoPlay.StopAutoPlay();
    currentState = GameState::Idle;
    if (cutsSpin) SetBalance(session->ServerBalance());
}

void GameManager::ExitGame() { session->CloseSocket(); }

} // namespace Kit::Classic
