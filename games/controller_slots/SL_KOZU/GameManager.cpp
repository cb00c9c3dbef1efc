/*
 * Drives the slot's play from the server's answer to the mode it may trigger. ReadResult stores
 * and checks the answer, BeforeLanding puts its symbols on the turning reels, LandReels stops
 * them, OnSpinEnd shows the wins and AfterSpin decides whether a mode follows. A mode spins again
 * through SpinRoutine, so the same steps run nested inside AfterSpin and replace the shared
 * result; what must outlast a spin is copied first. The flags isFreeSpin and thunderFreeSpins tell
 * these steps which mode they serve, and winanimRunning holds OnSpinEnd back until a win popup is
 * done.
 */
#include "GameManager.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_KOZU {

// Multiples of the total bet that lift a win one popup level each. CheckWinPopups counts how many
// are reached, so a win of 32 on a bet of 2 is 16 times the bet, reaches 10 and 15, and gives
// level 2.
constexpr std::array<double, 3> tierFactors{10, 15, 20};

GameManager::GameManager(const Cabinet& cabinet, SlotController& reels, PaylineController& paylines, KozuFlags& flags,
                         BetPopup betPopup, Jackpots jackpots, WinPopup& winPopup, FreeSpinUi& freeSpins,
                         Controller::AutoSpinPopup& autoSpin, Button& settingsButton)
    : Controller::GameManager(cabinet, reels,
                              {.displayTicks = 0,
                               .leastDisplayTicks = 0,
                               .turboStopsQuickly = false,
                               .autoAndFreeSpinsHideStop = true,
                               .autoSpinDelay = 1,
                               .syncClearsWin = true,
                               .betAsMoney = false,
                               .debitSeconds = 0.8f,
                               .moneyDecimals = 3,
                               .takesLaterInit = false,
                               .requestsBeforeReels = true,
                               .spinLocksTurbo = false,
                               // A pressed stop stays in place, off, until the reels have landed.
                               .stopPressHides = false}),
      slotManager(reels), payLineController(paylines), flags(flags), betPopup(std::move(betPopup)),
      jackpots(std::move(jackpots)), winPopup(winPopup), freeSpins(freeSpins), autoSpin(autoSpin),
      Settings_Button(settingsButton), paytable(*ui), thunderFP(*this, reels.GetNode()),
      corvinFP(*this, reels.GetNode()), fennickFP(*this, reels.GetNode()), maeveFP(*this, reels.GetNode()) {
    bets = std::make_unique<Bets>(*this);
    autoSpins = std::make_unique<AutoSpins>(*this);
    hud.playerCurrentWinning->SetText("0.000");
}

void GameManager::Start() {
    Controller::GameManager::Start();
    // A press on the popup takes the same way out as its timer, so a skipped win also releases the
    // wait in OnSpinEnd.
    SetButton(*winPopup->CancelWinAnim, [this] { StopWinAnimImmediate(); });
    session->onAnotherDevice.Add(this, [this] { ui->OpenPopup(*ui->ADPopup_Object); });
}

void GameManager::BindSpinButtons() {
    SetButton(*hud.SlotStart_Button, [this] { ExecuteSpin(); }, "spin");
    autoSpins->BindPopup(*autoSpin);
    // The popup's start clicks as it is pressed and once more as it closes the popup and starts the run.
    autoSpin->AutoSpin_Button->onClick.Add(this, [this] { audio->Play("spin"); });
}

void GameManager::InitGame(const Json& features) {
    initFeatures = ReadPart<Features>(features);
    paytableData = init.uiData;
    payLineController->paylines = init.gameData.lines;
    // The popup gets the number of lines because the init's bets are per line while its buttons
    // show totals. A choice comes back as an index into those bets, not as an amount.
    betPopup.PopulateBets(*ui, this, init.gameData.bets, int(init.gameData.lines.size()),
                          [this](int index) { bets->Select(index); });
}

// The symbol pays are worked out from the line bet, so they are written anew whenever the bet is
// shown.
void GameManager::Bets::Show() {
    Controller::Bets::Show();
    manager.ShowPaytable();
}

void GameManager::TakeLaterInit(const InitData& data) {
    // The bet, the lines and the balance stay those of the first init; a part that it lacks stays as it was.
    if (!data.features.IsNull()) initFeatures = ReadMessage<Features>(data.features);
    // An empty symbol list counts as a missing part, so the paytable already held is kept rather
    // than blanked.
    if (!data.uiData.paylines.symbols.empty()) paytableData = data.uiData;
    ShowPaytable();
}

void GameManager::ShowPaytable() {
    paytable.PopulateSymbolsPayout(paytableData, bets->LineBet());
    jackpots.SetMajorMiniText(initFeatures);
}

void GameManager::Update() {
    // The bet and the settings go with the bet's own buttons: off while the reels turn.
    const bool on = hud.TotalBetPlus_Button->IsInteractable();
    betPopup.betButton->SetInteractable(on);
    Settings_Button->SetInteractable(on);
}

ResultData GameManager::ReadResult(const Json& answer) {
    result = ReadMessage<Root>(answer);
    const std::vector<std::vector<int>>& lines = init.gameData.lines;
    // The line index is checked before it is used to look up the line's length, and each position
    // must fall within that line. The win drawing later indexes the same table with these numbers:
    // with 20 lines, index 19 passes and 20 does not.
    for (const LineWin& win : result.payload.lineWins) {
        Expect(win.lineIndex >= 0 && win.lineIndex < std::ssize(lines), "a line of the table");
        for (const int reel : win.positions) Expect(reel >= 0 && reel < std::ssize(lines[win.lineIndex]), "a reel");
    }
    return {.player = result.player, .matrix = ResultMatrix()};
}

// Clears the last win before a new spin. The looping line routine is stopped here through
// symbolAnim, since StopAllWinAnimation does not touch it and it would go on lighting cells and
// drawing lines.
void GameManager::ResetWinAnimation() {
    StopWLAaudio();
    slotManager->ShowWinLayer(false);
    symbolAnim.Stop();
    StopAllWinAnimation();
    slotManager->StopIconAnimation();
    // The win's amount stays in its readout through a spin that the balance refuses.
    if (!state->isFreeSpin && !bets->Covered()) return;
    hud.playerCurrentWinning->SetText("0");
    // A spin that goes on closes the popup opened last, the quit popup too.
    ui->CloseCurrentPopup();
}

// Runs while the reels still turn. Without a usable result it leaves at once, because result may
// still hold an earlier spin's symbols. The mode's hooks are read here and in LandReels.
Routine GameManager::BeforeLanding() {
    if (!hasResult) co_return;
    if (!hooks.playBeforeStart) {
        if (hooks.OnSpinAnimStart) hooks.OnSpinAnimStart();
        if (hooks.delay > 0) co_await Wait(hooks.delay);
    }
    co_await Wait(state->turboMode ? 0.35 : 0.45);
    slotManager->PopulateSLotMatrix(ResultMatrix(), result.features.bonus.frozenIndices);
    slotManager->PopulateSLotcoin(result.features.coinsValues);
    // The stop hook runs at one of two places: here, before the reels stop, or in LandReels once
    // they have stopped. LandReels tests the same flag, so it does not run twice in a spin.
    if (hooks.playBeforeEnd) {
        if (hooks.OnSpinAnimStop) hooks.OnSpinAnimStop();
        if (hooks.delay1 > 0) co_await Wait(hooks.delay1);
    }
}

Routine GameManager::LandReels() {
    co_await slotManager->StopSpin(!flags->thunderFreeSpins);
    if (!hasResult || hooks.playBeforeEnd) co_return;
    if (hooks.OnSpinAnimStop) hooks.OnSpinAnimStop();
    if (hooks.delay1 > 0) co_await Wait(hooks.delay1);
}

// Wraps one win as a payload of its own, so the helper that collects the cells of a whole result
// can serve a single line too.
std::vector<Cell> GameManager::LineCells(const LineWin& win) const {
    return Helper::GetAllSymbolToEmit({.lineWins = {win}}, init.gameData.lines);
}

// Shows the outcome in order: all wins together, the popup or count-up sound, then what stays on
// screen. A failed spin merely brings the balance back to the server's. Thunder spins stop short
// of the popup and of the closing line display.
Routine GameManager::OnSpinEnd() {
    if (!hasResult) {
        shownBalance.ShowServerBalance();
        co_return;
    }
    const Payload& payload = result.payload;
    const Features& features = result.features;
    SingleLoopAnimation(true);
    hud.playerCurrentWinning->SetText(FormatFixed(payload.currentWinning, 3));
    shownBalance.ShowServerBalance();
    // The one second pause is for spins with something to look at: free spins won, frozen coins or
    // line wins. A plain losing spin goes on at once.
    if (features.freeSpin.freeSpinCount >= 1 || !features.bonus.frozenIndices.empty() || !payload.lineWins.empty())
        co_await Wait(1);
    StopWLAaudio();
    if (payload.currentWinning > 0 && !flags->thunderFreeSpins) {
        // Must be set before CheckWinPopups, which clears it at once for a win below the first
        // level. Set afterwards, it would stay true with no timer to clear it, and the wait below
        // would not end.
        winanimRunning = true;
        CheckWinPopups(payload.currentWinning);
        NormalWinAnimation();
        co_await WaitUntil([this] { return !winanimRunning; });
    }
    // Minus one leaves the count of spins as it stands, and just the winnings are written.
    if (state->isFreeSpin) freeSpins->UpdateFreeSpinInfo(-1, payload.currentWinning);
    slotManager->StopIconAnimation();
    if (flags->thunderFreeSpins) co_return;
    // In a plain spin, two or more winning lines take turns in a routine that runs on after this
    // method returns. One line is shown steadily below, and none needs nothing more. Auto and free
    // spins skip the turns and show their lines together.
    if (!state->isAutoSpin && !state->isFreeSpin) {
        if (payload.lineWins.size() >= 2) {
            symbolAnim = StartRoutine(PayLineSymbolRoutine());
            co_return;
        }
        if (payload.lineWins.empty()) co_return;
    }
    SingleLoopAnimation(false);
}

// Lights the winning cells and draws their lines. With showAll it also lights the frozen coins,
// outside free and thunder spins. OnSpinEnd passes false the second time, so that the coins do not
// start again.
void GameManager::SingleLoopAnimation(bool showAll) {
    const Payload& payload = result.payload;
    if (!payload.lineWins.empty()) {
        slotManager->ShowWinLayer(true);
        slotManager->StartIconAnimation(Helper::GetAllSymbolToEmit(payload, init.gameData.lines));
    }
    for (const LineWin& win : payload.lineWins) payLineController->GeneratePayline(win.lineIndex);
    const std::vector<FrozenIndex>& frozen = result.features.bonus.frozenIndices;
    if (showAll && !frozen.empty() && !state->isFreeSpin && !flags->thunderFreeSpins) {
        slotManager->ShowWinLayer(true);
        slotManager->StartIconAnimation(Helper::GetAllFrozenIndexex(frozen));
    }
}

Routine GameManager::PayLineSymbolRoutine() {
    // A copy, because the loop below is still running when the player spins again and an answer
    // may replace result under it.
    const Root shown = result;
    if (shown.payload.currentWinning == 0) co_return;
    slotManager->ShowWinLayer(true);
    slotManager->StopIconAnimation();
    // The whole win's lines and cells go, so that the first line's turn shows it alone, as every later turn does.
    slotManager->ResetAllSymbols();
    payLineController->ResetLines();
    // Has no end of its own: ResetWinAnimation stops it through symbolAnim. The NextFrame after
    // each round gives control back even if the list of lines were empty, where the loop would
    // otherwise spin without a pause.
    while (true) {
        for (const LineWin& win : shown.payload.lineWins) {
            const std::vector<Cell> cells = LineCells(win);
            slotManager->PlaySymbolAnim(cells);
            payLineController->GeneratePayline(win.lineIndex);
            co_await Wait(state->turboMode ? 1 : 0.75);
            payLineController->ResetLines();
            slotManager->StopSymbolAnim(cells);
        }
        co_await NextFrame();
    }
}

// Picks the popup for a win and clears what an earlier one left. Level 0 opens nothing and
// releases OnSpinEnd at once; levels 1 to 3 leave that to the timer or to the player's press.
void GameManager::CheckWinPopups(double amount) {
    winAnim.Stop();
    winPopup->Close();
    const double totalBet = bets->Total();
    const int level = int(
        std::ranges::count_if(tierFactors, [&](double factor) { return ReachesMultiple(amount, factor, totalBet); }));
    if (level == 0) {
        winanimRunning = false;
        PlayWLAudio("default");
        return;
    }
    winPopup->EnableWinPopUp(level);
    // The amount counts up for 2 seconds and would then stand for 3 more, but the timer below
    // closes the popup after 3 in all, so the full sum is seen for about one second.
    winAnim = StartRoutine(winPopup->WinTextAnim(result.payload.currentWinning));
    PlayWLAudio(level < 3 ? "big" : "mega");
    // A popup that the player skipped still has its close pending, and it closes whichever popup shows by then.
    After(this, 3, [this] { StopWinAnimImmediate(); });
}

// The thunder title, tier 4, is shown whatever the size of the win; the multiple of the bet
// decides just the sound. With a bet of 2, a win of 30 is 15 times and plays "big". At 2.5 seconds
// the popup closes, half a second after the count ends.
void GameManager::ThunderWinPopups(double amount) {
    winAnim.Stop();
    winPopup->Close();
    winPopup->EnableWinPopUp(4);
    winAnim = StartRoutine(winPopup->WinTextAnim(result.payload.currentWinning));
    After(this, 2.5, [this] { StopWinAnimImmediate(); });
    const double multiple = MultipleOf(amount, bets->Total());
    PlayWLAudio(multiple >= 20 ? "mega" : multiple >= 10 ? "big" : "default");
}

void GameManager::StopWinAnimImmediate() {
    winAnim.Stop();
    winPopup->Close();
    winanimRunning = false;
}

// Takes down the popup, the pulsing amount, the lines and the dark layer together. It leaves
// winanimRunning alone, so it does not by itself release a wait in OnSpinEnd.
void GameManager::StopAllWinAnimation() {
    winAnim.Stop();
    winPopup->Close();
    StopNormalWinAnimation();
    slotManager->ResetAllSymbols();
    payLineController->ResetLines();
    slotManager->ShowWinLayer(false);
}

void GameManager::NormalWinAnimation() {
    // A win may come while the last pulse still runs, and two tweens would then pull at the same
    // scale.
    normalWinTween.Kill();
    normalWinTween = Tweens::Scale(hud.playerCurrentWinning->GetNode(), 1.2f, 1).SetLoops(Tween::endless, Loop::Yoyo);
}

void GameManager::StopNormalWinAnimation() {
    normalWinTween.Kill();
    // Killing the tween leaves the readout at whatever size it had reached, between 1 and 1.2.
    hud.playerCurrentWinning->GetNode().SetScale(1);
}

void GameManager::PlayWLAudio(std::string_view type) {
    StopWLAaudio();
    // "mega" names no clip of its own: it plays the small win.
    audio->Play(type == "big" ? "bigwin" : "smallwin");
}

void GameManager::StopWLAaudio() {
    audio->Stop("smallwin");
    audio->Stop("bigwin");
}

// Starts a mode if the landed spin won one. Free spins go before thunder spins when both are
// named, and a spin made inside a mode starts no further run from here.
Routine GameManager::AfterSpin() {
    if (!hasResult) co_return;
    const Features& features = result.features;
    const bool freeSpinsWon = features.freeSpin.freeSpinCount > 0 && !state->isFreeSpin;
    const bool thunderWon =
        !freeSpinsWon && features.bonus.thunderSpinCount > 0 && !flags->thunderFreeSpins && !state->isFreeSpin;
    if (!freeSpinsWon && !thunderWon) co_return;
    if (state->isAutoSpin) {
        // Auto spin waits through the free spins, and takes up again after them.
        state->isAutoSpin = false;
        autoSpins->ShowActive(false);
        autoSpinShouldContinue = true;
    }
    freeSpins->UpdateFreeSpinInfo(
        SpinCount(freeSpinsWon ? features.freeSpin.freeSpinCount : features.bonus.thunderSpinCount), -1);
    freeSpins->CountsThunderAward(thunderWon);
    co_await Wait(state->turboMode ? 0.5 : 1);
    slotManager->ShowWinLayer(false);
    audio->Play("bonus");
    co_await FreeSpinRoutine(true);
    // Behind the disconnection popup auto spin stays ended.
    if (std::exchange(autoSpinShouldContinue, false) && hasResult && !session->IsLost()) {
        state->isAutoSpin = true;
        autoSpins->ShowActive(true);
    }
}

// Frames a whole mode: the panel replaces the buttons before it and gives way after it. isFreeSpin
// is raised before the first mode spin and lowered last, since the spin steps and AfterSpin read
// it throughout.
Routine GameManager::FreeSpinRoutine(bool initiate) {
    state->immediateStop = false;
    freeSpins->ToggleFreeSpinPanel(true);
    ShowStopButton(false);
    state->isFreeSpin = true;
    for (int reel = 0; reel < reelCount; ++reel) slotManager->RespectMask(reel);
    const Features trigger = result.features;
    co_await CheckNStartFP(trigger.isCorvinSpin, trigger.isMaeveSpin, trigger.isThunderSpin, trigger.isFenikSpin,
                           initiate);
    freeSpins->ToggleFreeSpinPanel(false);
    StopAllWinAnimation();
    audio->Play("bg");
    state->isFreeSpin = false;
}

Routine GameManager::CheckNStartFP(bool corvin, bool maeve, bool thunder, bool fennick, bool initiate) {
    slotManager->ResetAllSymbols();
    // A mode starts only when the result names exactly one.
    if (int(corvin) + int(maeve) + int(thunder) + int(fennick) != 1) co_return;
    // A copy held for the whole run, because each spin that the mode makes through SpinRoutine can
    // replace result.
    const Features trigger = result.features;
    const int count = SpinCount(trigger.freeSpin.freeSpinCount);
    if (corvin) co_await corvinFP.StartFP(count, initiate);
    if (maeve) co_await maeveFP.StartFP(count);
    if (fennick) co_await fennickFP.StartFP(count);
    if (thunder) {
        // Raised around the whole run: meanwhile LandReels passes false to StopSpin, and OnSpinEnd
        // skips the win popups and leaves early.
        flags->thunderFreeSpins = true;
        co_await thunderFP.StartFP(trigger.bonus.frozenIndices, SpinCount(trigger.bonus.thunderSpinCount),
                                   ResultMatrix());
        flags->thunderFreeSpins = false;
    }
}

// Keeps the mode's hooks in a member for the length of one spin, where BeforeLanding and LandReels
// find them. They are emptied afterwards, so that an ordinary spin does not run a mode's effects.
Routine GameManager::SpinRoutine(SpinHooks given) {
    hooks = std::move(given);
    ToggleButtonGrp(false);
    freeSpins->UpdateFreeSpinInfo(-1, 0);
    co_await OneSpinFlow();
    hooks = {};
}

} // namespace Platform::Games::SL_KOZU
