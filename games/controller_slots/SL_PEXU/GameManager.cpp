/*
 * Takes a result from landing through wheel, wins and celebration, then decides whether a wild
 * spin or a free-spin session follows. BeforeLanding, OnSpinEnd and AfterSpin work on the one
 * `payload` that ReadPayload fills, so a spin played inside AfterSpin replaces what later code
 * reads. Outside a session, `autoSkipArmed` links the spin button to the celebration wait. During
 * one, FreeSpinController calls back into PlayFreeSpin and holds the skip request instead.
 */
#include "GameManager.h"

#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_PEXU {

GameManager::GameManager(const Cabinet& cabinet, const GameParts& parts)
    : Controller::GameManager(cabinet, *parts.reels,
                              {.betWraps = false,
                               .displayTicks = 4,
                               .leastDisplayTicks = 0,
                               .turboStopsQuickly = false,
                               .autoSpinDelay = 0.5f,
                               .sync = SyncRule::WarnWhenIdle}),
      parts(parts) {
    bets = std::make_unique<Bets>(*this);
    autoSpins = std::make_unique<AutoSpins>(*this);
    SetPlayerCurrentWinning(0);
}

void GameManager::BindSpinButtons() {
    const Ref<AutoSpinPanelController> panel = parts.autoSpinPanel;
    // While WaitWinAnimOrSkip has the flag armed, a click clears it, which ends that wait. The
    // button is locked at once, so that a second click does not start a spin.
    SetButton(*hud.SlotStart_Button, [this] {
        if (std::exchange(autoSkipArmed, false)) hud.SlotStart_Button->SetInteractable(false);
        else ExecuteSpin();
    });
    SetButton(*hud.AutoSpin_Button, [] {});
    for (const auto& button : {hud.TotalBetMinus_Button, hud.TotalBetPlus_Button})
        button->onClick.Add(this, [this] { audio->Play("bet_change"); });
    for (const auto& button : {hud.TurboON_Button, hud.TurboOFF_Button})
        button->onClick.Add(this, [this] { audio->Play("turbo"); });
    for (const auto& button : {hud.SlotStart_Button, hud.TotalBetMinus_Button, hud.TotalBetPlus_Button,
                               hud.TurboON_Button, hud.TurboOFF_Button})
        button->onClick.Add(panel.Get(), &AutoSpinPanelController::CloseIfOpen);
    // The panel gives way to the quit popup, however it is asked for, and to the paytable's button; a notice that
    // opens by itself leaves it as it stands.
    for (Event<Ref<Node>>* opened : {&ui->onOpened, &ui->onOpenedAgain})
        opened->Add(panel, [panel, quit = ui->QuitPopup_Object](const Ref<Node>& popup) {
            if (popup == quit) panel->CloseIfOpen();
        });
    hud.paytable_Button->onClick.Add(panel.Get(), &AutoSpinPanelController::CloseIfOpen);
    panel->onChoosing.Add(this, [this] { ToggleButtonGrp(false); });
    panel->onClosedWith.Add(this, [this](int count) { autoSpins->Start(count); });
}

void GameManager::InitGame(const Json& features) {
    parts.wheels->PopulateWheelValues(ReadPart<Features>(features).bonus);
    parts.pages->ShowLines(init.gameData);
    parts.pages->OfferStartupGuide();
}

void GameManager::TakeLaterInit(const InitData& data) {
    parts.wheels->PopulateWheelValues(ReadPart<Features>(data.features).bonus);
    // The pay lines page shows the lines that the server now plays; an init without lines keeps the drawn ones.
    if (!data.gameData.lines.empty()) parts.pages->ShowLines(data.gameData);
}

void GameManager::Bets::Show() {
    Controller::Bets::Show();
    for (const auto& [name, labels] : manager.parts.pages->SymbolsTexts) {
        const Symbol* symbol = manager.FindSymbol(name);
        for (std::size_t index = 0; index < labels.size(); ++index) {
            // Labels run five, four, three on a line, and `multiplier` is read in the same order:
            // a line bet of 0.5 and a multiplier of 20 give 10. An unknown symbol or a list that
            // is too short leaves the label blank.
            const bool pays = symbol && index < symbol->multiplier.size();
            labels[index]->SetText(pays ? FormatNumber(LineBet() * symbol->multiplier[index]) : "");
        }
    }
}

void GameManager::SetPlayerCurrentWinning(double amount) {
    hud.playerCurrentWinning->SetText(TextFormatter::FormatMoney(amount));
}

void GameManager::ResetWinAnimation() {
    SetPlayerCurrentWinning(0);
    parts.countUp->ResetWinAnimation();
}

Routine GameManager::BeforeLanding() {
    if (autoSpins->UntilFeature() && payload.iswheeltrigger) autoSpins->End();
    // Gold goes first, because PlayWildFeatureAnimations passes over the wilds that LayGold has
    // marked as gold.
    parts.reels->LayGold(payload.goldenPositions);
    if (payload.wildPositions.empty()) co_return;
    ShowStopButton(false);
    parts.freeSpins->SetButtonsInteractable(false, false);
    co_await parts.reels->PlayWildFeatureAnimations(payload.wildPositions);
    ShowStopButton(!state->isFreeSpin);
}

Routine GameManager::OnSpinEnd() {
    audio->Stop("spin_stop");
    if (!payload.goldenPositions.empty()) {
        parts.freeSpins->SetButtonsInteractable(false, false);
        if (payload.iswheeltrigger && payload.wheelBonus.goldenSymbols.count < 3) {
            Log::Error("Invalid golden symbols data from wheel bonus");
            // Nothing of the result is presented, but the balance is the server's, as after any round that fails.
            shownBalance.ShowServerBalance();
            co_return;
        }
        // The wheel plays while the gold still shows, since the banner is placed over that streak.
        if (payload.iswheeltrigger) co_await PlayWheelBonus();
        co_await parts.reels->HideGoldIcons();
    }
    // Comes before PresentWins, whose line pass darkens the board again; this call lifts the dark.
    parts.reels->ResetWildFeatureIcons();
    SetPlayerCurrentWinning(payload.winAmount);
    shownBalance.ShowServerBalance();
    co_await PresentWins();
}

Routine GameManager::PlayWheelBonus() {
    co_await WaitRealtime(1);
    co_await parts.banner->TriggerFeature(payload.wheelBonus.goldenSymbols);
    co_await parts.wheels->PlayWheel(payload.wheelBonus);
    parts.banner->FadeOut();
    // FadeOut is not awaited; this pause covers its half second.
    co_await WaitRealtime(0.5f);
}

// When true, PresentWins clears the lines instead of looping them, and holds the round until the
// count-up ends or is skipped.
bool GameManager::AnotherSpinFollows() const {
    return state->isAutoSpin || state->isFreeSpin || payload.IsWildTrigger() || payload.IsFreeSpinTrigger();
}

Routine GameManager::PresentWins() {
    // Started before the line pass, so that the count-up runs alongside it and may be over when
    // WaitWinAnimOrSkip looks.
    parts.countUp->TriggerWinAnimation(payload.winAmount, bets->Total());
    if (!payload.lineWins.empty()) {
        audio->Play("win");
        parts.freeSpins->SetButtonsInteractable(false, true);
        co_await parts.reels->PlaySyncedPass(payload.lineWins);
        if (AnotherSpinFollows()) parts.reels->Lines().ResetLines();
        else parts.reels->Lines().StartLoop();
    }
    if (AnotherSpinFollows()) co_await WaitWinAnimOrSkip();
}

Routine GameManager::WaitWinAnimOrSkip() {
    // A skip still pending from the pause before this free spin is taken for its celebration, and is used up either
    // way.
    const bool skipPending = state->isFreeSpin && parts.freeSpins->ConsumeSkipRequest();
    if (!IsCelebrating()) co_return;
    if (skipPending) {
        ResetWinAnimation();
        co_return;
    }
    if (state->isFreeSpin) {
        parts.freeSpins->ArmSkipButton();
        co_await WaitUntil([this] { return !IsCelebrating() || parts.freeSpins->ConsumeSkipRequest(); });
        parts.freeSpins->DisarmSkipButton();
    } else {
        autoSkipArmed = true;
        hud.SlotStart_Button->SetInteractable(true);
        co_await WaitWhile([this] { return IsCelebrating() && autoSkipArmed; });
        autoSkipArmed = false;
        hud.SlotStart_Button->SetInteractable(false);
    }
    // Still celebrating here means that the wait ended through a skip.
    if (IsCelebrating()) ResetWinAnimation();
}

// Each wild spin can bring a new `payload`, so one wild prize can lead to another. OnSpinStart is
// tested last, so it is called only when a wild spin is due, and its refusal ends the chain. The
// free-spin check then reads the latest result.
Routine GameManager::AfterSpin() {
    while (!state->isAutoSpin && payload.IsWildTrigger() && OnSpinStart()) co_await OneSpinFlow();
    if (payload.IsFreeSpinTrigger()) co_await PlayFreeSpins();
}

// The flag is set before RunFreeSpins because IsPaidSpin, AnotherSpinFollows and the skip handling
// read it during the session. The spin count is taken from `payload` at the call, before the free
// spins overwrite it.
Routine GameManager::PlayFreeSpins() {
    autoSpins->End();
    state->isFreeSpin = true;
    audio->Play("FP");
    co_await parts.freeSpins->RunFreeSpins(
        SpinCount(payload.wheelBonus.featureValue), [this] { return PlayFreeSpin(); },
        [this](double total) { SetPlayerCurrentWinning(total); });
    state->isFreeSpin = false;
    // Nothing follows the last free spin's wins, which left the board dark.
    parts.reels->QuietBoard();
    audio->Play("bg");
}

void GameManager::AutoSpins::ShowActive(bool active) {
    Controller::AutoSpins::ShowActive(active);
    if (!active && !manager.state->isSpinning) manager.parts.reels->QuietBoard();
}

Task<FreeSpinController::PlayedSpin> GameManager::PlayFreeSpin() {
    co_await OneSpinFlow();
    // Without a result, `payload` may still be an earlier spin's, so none is handed on.
    co_return {.asked = spinAsked, .payload = hasResult ? std::optional(payload) : std::nullopt};
}

} // namespace Platform::Games::SL_PEXU
