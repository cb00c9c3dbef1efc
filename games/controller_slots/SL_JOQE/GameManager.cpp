#include "GameManager.h"

namespace Platform::Games::SL_JOQE {
namespace {

const auto info = Reflect<GameManager, Controller::GameManager>("Platform.Games.SL_JOQE", "GameManager")
                      .Method("OnFocusChanged", &GameManager::OnFocusChanged);

} // namespace

GameManager::GameManager(const Cabinet& cabinet, SlotController& reels, UIManager& ui)
    : Controller::GameManager(cabinet, reels,
                              {.stakeIsPerLine = false,
                               .displayTicks = 0,
                               .leastDisplayTicks = 0,
                               .turboStopsQuickly = false,
                               .autoAndFreeSpinsHideStop = true,
                               .autoSpinDelay = 0.5f,
                               .syncClearsWin = true,
                               .betAsMoney = false,
                               .debitSeconds = 0.8f,
                               .moneyDecimals = 3,
                               .takesLaterInit = false,
                               .requestsBeforeReels = true,
                               .spinLocksPaytable = false,
                               .spinLocksTurbo = false,
                               // A pressed stop stays in place, off, until the reels have landed.
                               .stopPressHides = false}),
      slotManager(reels), uIManager(ui) {
    bets = std::make_unique<Bets>(*this);
    // The spins left stand on the auto-stop button.
    autoSpins = std::make_unique<AutoSpins>(*this);
}

void GameManager::Start() {
    Controller::GameManager::Start();
    // A message that brings the player brings the balance that the next stake counts down from, whatever its id; the
    // balance shown waits for the next round.
    session->onMessage.Add(this, [this](const Json& message) {
        if (const std::optional<double> balance = message["player"]["balance"].ToDouble())
            session->SetServerBalance(*balance);
    });
}

void GameManager::BindSpinButtons() {
    SetButton(*hud.SlotStart_Button, [this] { ExecuteSpin(); });
    autoSpins->BindPopup(*uIManager->autoSpin);
}

void GameManager::OnFocusChanged(std::string value) { ui->OnFocusChanged(std::move(value)); }

// The first init shows the player's display with nothing won yet.
void GameManager::InitGame(const Json&) { uIManager->UpdatePlayerInfo(nullptr); }

void GameManager::Bets::Show() {
    Controller::Bets::Show();
    manager.PopulatePaytable();
}

// A later init changes nothing of the play: the bet and the balance shown stay.
void GameManager::TakeLaterInit(const InitData&) { PopulatePaytable(); }

void GameManager::PopulatePaytable() {
    paySymbols = ReadPart<InitMessage>(initMessage).uiData.paylines.symbols;
    uIManager->PopulateSymbolsPayout(paySymbols);
}

ResultData GameManager::ReadResult(const Json& answer) {
    result = ReadMessage<ResultGameData>(answer);
    // An answer that tells nothing of its features leaves the grid at the level it stands on.
    if (!answer["features"]["freeSpin"].IsObject()) result.features.freeSpin.level = slotManager->Level();
    const FreeSpin& freeSpin = result.features.freeSpin;
    Expect(freeSpin.level >= 0 && freeSpin.level <= MaxLevel, "a level of the grid");
    for (const Win& win : result.payload.wins)
        for (const std::vector<int>& position : win.positions) Expect(position.size() == 2, "[row, reel] positions");
    symbolsToEmit = GetSymbolsToEmit(result.payload.wins);
    return {.player = result.player, .matrix = result.matrix};
}

// The win of the last spin stays on show until this one's lands.
void GameManager::ResetWinAnimation() {
    slotManager->watchAnimation->StopAnimation();
    slotManager->StopIconAnimation();
    uIManager->CloseNonPersistentPopup();
    slotManager->disableIconsPanel->SetActive(false);
}

Routine GameManager::BeforeLanding() { co_await Wait(state->immediateStop || state->turboMode ? 0.15 : 0.45); }

Routine GameManager::ChangeLevel(int level) {
    audio->Play("sidebar");
    slotManager->ResizeSlotMatrix(level);
    co_await Wait(1.5);
    audio->Stop("sidebar");
}

Routine GameManager::OnSpinEnd() {
    // The reels turn in silence; the sound that the spin's end stops is their landing's.
    audio->Stop("reelstop");
    if (!hasResult) {
        specialSpin = false;
        shownBalance.ShowServerBalance();
        co_return;
    }
    const FreeSpin& freeSpin = result.features.freeSpin;
    if (!state->isFreeSpin) {
        specialSpin = freeSpin.isLevelUp;
        if (freeSpin.isLevelUp) co_await ChangeLevel(freeSpin.level);
        else if (freeSpin.level == 0 && slotManager->Level() >= 1) co_await ChangeLevel(0);
    }
    if (!symbolsToEmit.empty()) {
        audio->Play("electric");
        slotManager->StartIconAnimation(symbolsToEmit);
        co_await Wait(1.5);
        audio->Stop("electric");
    }
    shownBalance.ShowServerBalance();
    uIManager->UpdatePlayerInfo(&result.payload);
    if (result.payload.winAmount > 0) {
        uIManager->winAnimComplete = false;
        CheckWinPopups(result.payload.winAmount);
        co_await WaitUntil([this] { return uIManager->winAnimComplete; });
        uIManager->winAnimComplete = false;
        audio->Stop("big");
    }
    if (state->isFreeSpin) uIManager->UpdateFreeSpinInfo(-1, result.payload.winAmount);
    slotManager->StopIconAnimation();
    slotManager->watchAnimation->StopAnimation();
}

void GameManager::CheckWinPopups(double amount) {
    if (amount <= 0) return;
    const int kind = WinKind(amount, bets->Total());
    uIManager->EnableWinPopUp(kind, amount);
    if (kind >= 1) audio->Play("big");
}

Routine GameManager::AfterSpin() {
    if (!hasResult) co_return;
    const FreeSpin freeSpin = result.features.freeSpin;
    if (freeSpin.isFreeSpin) {
        specialSpin = false;
        const bool retrigger = state->isFreeSpin;
        const int before = freeSpinCount;
        freeSpinCount = SpinCount(freeSpin.count);
        uIManager->UpdateFreeSpinInfo(freeSpinCount, -1);
        if (retrigger) {
            co_await AwardFreeSpins(freeSpinCount - before, false);
            co_return;
        }
        state->isFreeSpin = true;
        if (state->isAutoSpin) static_cast<AutoSpins&>(*autoSpins).autoSpinText->SetText("0");
        audio->Play("fp");
        co_await AwardFreeSpins(freeSpinCount, true);
        co_await FreeSpinRoutine();
        co_return;
    }
    if (specialSpin) co_await SpecialSpin();
}

Routine GameManager::AwardFreeSpins(int added, bool first) {
    uIManager->FreeSpinPopup(std::max(0, added), first);
    co_await Wait(2);
    uIManager->CloseFreeSpinPopup();
}

Routine GameManager::SpecialSpin() {
    uIManager->FreeSpinTextAnim();
    // A balance below the stake refuses it as it refuses any spin outside free spins.
    if (!bets->Covered()) {
        specialSpin = false;
        ui->LowBalPopup();
        autoSpins->End();
        co_return;
    }
    inSpecialSpin = true;
    ResetWinAnimation();
    uIManager->CloseNonPersistentPopup();
    co_await OneSpinFlow();
    inSpecialSpin = false;
    co_await AfterSpin();
}

Routine GameManager::FreeSpinRoutine() {
    uIManager->ToggleFreeSpinPanel(true);
    uIManager->EnablePurplebar(true);
    // A lost link ends the run where it stands: behind the disconnection popup nothing more is played or counted. A
    // free spin that the server refused was not played, and the run still owes it.
    while (freeSpinCount >= 1 && !session->IsLost()) {
        --freeSpinCount;
        uIManager->UpdateFreeSpinInfo(freeSpinCount, -1);
        co_await OneSpinFlow();
        if (spinRefused) uIManager->UpdateFreeSpinInfo(++freeSpinCount, -1);
        // A retrigger starts the run of free spins over: its popup is the pause before the next spin.
        const bool retriggered = hasResult && result.features.freeSpin.isFreeSpin;
        co_await AfterSpin();
        if (!retriggered) co_await Wait(1);
    }
    freeSpinCount = 0;
    slotManager->ResizeSlotMatrix(0);
    audio->Play("sidebar");
    uIManager->EnablePurplebar(false);
    co_await Wait(1);
    audio->Play("bg");
    audio->Stop("sidebar");
    uIManager->ToggleFreeSpinPanel(false);
    state->isFreeSpin = false;
    resumesAutoSpin = state->isAutoSpin;
    if (state->isAutoSpin) uIManager->CloseNonPersistentPopup();
}

float GameManager::AutoSpins::Delay() const {
    return std::exchange(manager.resumesAutoSpin, false) ? 0 : CountedAutoSpins::Delay();
}

} // namespace Platform::Games::SL_JOQE
