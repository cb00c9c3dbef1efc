/*
 * Joins the buttons, the space key, host messages and readouts of a slot client to its round.
 * `Attach` has to come before the frame callbacks and presses, since they reach the round, its
 * sounds and its session through `gameManager`. Press handlers send requests and leave the spin,
 * stop and speed buttons alone; `LateUpdate` then redraws these from the round's state. The
 * balance and win readouts keep state of their own between calls: a balance held back during
 * features, and a count that may still be running.
 */
#include "kit/slot_client/UIManager.h"

#include "kit/session/HostFocus.h"
#include "kit/slot_client/GameManager.h"
#include "kit/slot_client/JackpotPlates.h"
#include "kit/widgets/FollowFullscreen.h"
#include "kit/widgets/HoldHandler.h"

namespace Kit::Slot {
namespace {

// These strings are how the members are found by name, so renaming a C++ member must leave its
// string as it is.
const auto info = Reflect<UIManager>("Kit.Slot", "UIManager")
                      .Method("OnFocusChanged", &UIManager::OnFocusChanged)
                      .Method("OnFullscreenChanged", &UIManager::OnFullscreenChanged)
                      .Method("OpenQuitPopup", &UIManager::OpenQuitPopup)
                      .Method("OnExitButtonPressed", &UIManager::OnExitButtonPressed)
                      .Method("CloseQuitPopup", &UIManager::CloseQuitPopup)
                      .Method("ClosePopup", &UIManager::ClosePopup)
                      .Field("QuitPopup_Object", &UIManager::QuitPopupObject)
                      .Field("IsAtRest", &UIManager::IsAtRest);

// The pattern "WIN {0}" with "12.50" gives "WIN 12.50"; a pattern without the mark comes back
// unchanged.
std::string Fill(const std::string& pattern, const std::string& amount) { return Replace(pattern, "{0}", amount); }

} // namespace

UIManager::UIManager(const Hud& hud, Panels& panels, InterfaceOptions options)
    : hud(hud), panels(panels), options(std::move(options)) {
    // The lambda calls the virtual `OnPressAnywhere` when a press comes, not during construction,
    // so a derived class's override is reached.
    Input::OnPointerDown().Add(this, [this](const PointerEvent& press) { OnPressAnywhere(press.hit.Get()); });
}

void UIManager::Attach(GameManager& game) {
    // Set before anything is bound, because the listeners below read `gameManager` when they run.
    // Those that capture only `game` are registered under the game, the others under this
    // interface.
    gameManager = game;
    BindSpinButtons();
    BindSpeedButtons();
    hud.betPlusButton.OnClick(&game, [&game] { game.wallet.IncreaseBet(); });
    hud.betMinusButton.OnClick(&game, [&game] { game.wallet.DecreaseBet(); });
    hud.gameQuitButton.OnClick(this, [this] {
        Sounds().PlayQuit();
        OpenQuitPopup();
    });
    panels->onAutoPlayChosen.Add(&game, [&game](int rounds) { game.runs.StartAutoPlay(rounds); });

    Session& session = *game.client.session;
    OpenJackpotsOnPress(hud.jackpotButtons, session, [this] { Sounds().PlayJackpotOpen(); });
    session.onJackpotSync.Add(this, &UIManager::UpdateJackpotDisplay);
    hud.FollowLatency(session, *this);

    // One of three routes for the fullscreen state, with `logsFullscreen` taking precedence over
    // `logsFullscreenMessages`. `OnFullscreenChanged` and `LateUpdate` test the same two options,
    // so a change to this choice has to be made there too, or the logged state and the buttons
    // part ways.
    if (options.logsFullscreen)
        fullscreen.Follow(
            this, [this](bool expanded) { SetExpandShrinkButtons(expanded); }, options.reportsFullscreenAtStart,
            options.readsFullscreen);
    else if (options.logsFullscreenMessages) {
        // The callback is in place before following begins, so that even a first `Take` can reach
        // the buttons.
        fullscreen.Shows([this](bool expanded) { SetExpandShrinkButtons(expanded); });
        FollowFullscreen(this, [this](bool expanded) { fullscreen.Take(expanded); }, options.readsFullscreen);
    } else FollowFullscreen(this, [this](bool expanded) { SetExpandShrinkButtons(expanded); }, options.readsFullscreen);
    // Needs `gameManager` set: at an amount of 0, `ShowsWinCaption` goes on to ask the round about
    // free spins.
    UpdateWinDisplay(0);
}

void UIManager::OnFullscreenChanged(std::string isFullscreen) {
    // Strict only when a refusal text is given: "true" is then logged and dropped. Without that
    // text and without logging, "true" counts as not fullscreen, like anything else but "1".
    if (!options.fullscreenRefusal.empty() && isFullscreen != "1" && isFullscreen != "0") {
        // The text is an option, known only at run time, so its placeholders are checked when it
        // is formatted and not when it is compiled.
        Log::Warning(fmt::runtime(options.fullscreenRefusal), isFullscreen);
        return;
    }
    if (options.logsFullscreen || options.logsFullscreenMessages) fullscreen.Report(isFullscreen);
    else SetExpandShrinkButtons(isFullscreen == "1");
}

void UIManager::BindSpinButtons() {
    for (const Ref<Button>& button : hud.spinButton) {
        HoldHandler& handler = button->GetNode().Require<HoldHandler>();
        handler.onClick.Add(this, [this] {
            // Drops a mark left by an earlier hold that was released away from the button, so that
            // it does not linger into a later click.
            heldWithoutStake = false;
            OnSpinButtonPressed();
        });
        handler.onHold.Add(this, [this] {
            // Starts each hold unmarked. The paths that return without setting the mark again, or
            // that open the panel, thereby make the release do nothing.
            heldWithoutStake = false;
            // With a toggle or a button of its own for autoplay, a hold is no gesture: its release is a press like any
            // other.
            if (options.autoPlayToggle || options.autoPlayOpenButton) {
                heldWithoutStake = true;
                return;
            }
            // A hold during a spin or an autoplay run is swallowed whole: no panel opens, and the
            // release is no press either.
            if (gameManager->turns.State() != GameState::Idle || gameManager->runs.IsAutoPlaying()) return;
            if (!HoldOpensAutoPlay()) {
                heldWithoutStake = true;
                return;
            }
            Sounds().PlayAutoplayHold();
            panels->OpenAutoPlayPanel();
        });
        // The hold handler hears no release after a hold; the button's own click, which follows a release over it,
        // does.
        button->onClick.Add(this, [this] {
            // Reads and clears the mark in one step, so one hold yields at most one press, and a
            // click without a mark is ignored here.
            if (std::exchange(heldWithoutStake, false)) OnSpinButtonPressed();
        });
    }
    // A stop button that stands for the spin button in another mode is pressed only by a release before the hold.
    const auto pressed = [this](const Twin<Button>& twin, void (UIManager::*press)()) {
        for (const Ref<Button>& button : twin) {
            const auto listener = [this, press] { (this->*press)(); };
            // Listens to one of the two events, never both, so that a button with a hold handler
            // does not count a single press twice.
            if (HoldHandler* handler = button->GetNode().Get<HoldHandler>()) handler->onClick.Add(this, listener);
            else button->onClick.Add(this, listener);
        }
    };
    pressed(hud.stopButton, &UIManager::OnStopButtonPressed);
    pressed(hud.autoSpinStopButton, &UIManager::OnAutoPlayStopPressed);
    hud.autoPlayButton.OnClick(this, [this] {
        Sounds().PlayButton();
        if (gameManager->runs.IsAutoPlaying()) gameManager->runs.StopAutoPlay();
        else gameManager->runs.StartAutoPlay(AutoPlay::endless);
    });
    hud.autoPlayOpenButton.OnClick(this, [this] {
        // Heard for every press, also when the round is busy and the panel stays shut.
        Sounds().PlayButton();
        if (gameManager->turns.State() == GameState::Idle && !gameManager->runs.IsAutoPlaying())
            panels->OpenAutoPlayPanel();
    });
}

void UIManager::BindSpeedButtons() {
    const auto leadsTo = [this](const Twin<Button>& button, SpinSpeed next) {
        button.OnClick(this, [this, next] {
            Sounds().PlaySpeed();
            gameManager->turns.SetSpinSpeed(next);
        });
    };
    // The speeds form a ring: Normal, Turbo, QuickSpin and back to Normal. Each button stands for
    // the speed in force and leads to the next, which fits `LateUpdate`, where only the button of
    // the current speed is active.
    leadsTo(hud.normalSpeedButton, SpinSpeed::Turbo);
    leadsTo(hud.turboSpeedButton, SpinSpeed::QuickSpin);
    leadsTo(hud.quickSpeedButton, SpinSpeed::Normal);
}

void UIManager::OnSpinButtonPressed() {
    // Tested before `RequestSpin`, since a spin started by it would already make `IsSpinning`
    // true. The request itself goes out in every case, and the round decides what comes of it.
    if (options.spinHeardAtPress && !gameManager->turns.IsSpinning() && !gameManager->runs.IsAutoPlaying())
        Sounds().PlaySpinStart();
    gameManager->buttons.RequestSpin();
}

void UIManager::OnStopButtonPressed() {
    // Here the press ends the run and nothing more: no stop is requested for the reels, and the
    // cooldown is neither checked nor renewed.
    if (options.stopEndsAutoPlayAtOnce && gameManager->runs.IsAutoPlaying()) {
        Sounds().PlayAutoplayStop();
        gameManager->runs.StopAutoPlay();
        return;
    }
    if (!gameManager->TurnsForStop()) return;
    // Ignored presses do not renew the cooldown. With 0.5 seconds, a press at 10.0 passes, one at
    // 10.3 is dropped, and one at 10.5 passes, since 0.5 is not below 0.5.
    if (Clock::RealTime() - lastRapidStopTime < options.rapidStopCooldown) return;
    lastRapidStopTime = Clock::RealTime();
    // The cue is chosen before the request, from the state the player saw when pressing.
    if (gameManager->runs.IsAutoPlaying()) Sounds().PlayAutoplayStop();
    else Sounds().PlaySpinStop();
    gameManager->RequestStop();
}

void UIManager::OnAutoPlayStopPressed() {
    Sounds().PlayAutoplayStop();
    gameManager->runs.StopAutoPlay();
}

void UIManager::Start() { StartRoutine(WaitForInitialization()); }

Routine UIManager::WaitForInitialization() {
    // A copy, kept in the routine's own frame, so that the wait's condition can refer to it for as
    // long as the routine is suspended.
    const Client client = gameManager->client;
    const auto hasFailed = [this] { return gameManager->link.HasInitializationFailed(); };
    // Ends on success, on failure or at the timeout, and does not say which; the checks after it
    // find out.
    co_await WaitUntil([&] { return client.session->IsInitialized() || hasFailed(); }, options.initializationTimeout);
    // A failed init counts as failure even if the session is initialized. If neither holds, the
    // time ran out, and `ReportFailedStart` gets false. A session already exiting gets no popup.
    if (client.session->IsInitialized() && !hasFailed()) StartMusic();
    else if (!client.session->isExiting) ReportFailedStart(hasFailed());
}

void UIManager::StartMusic() {
    if (!gameManager->runs.IsInFreeSpins() && !gameManager->IsInBonus()) gameManager->client.audio->Play("music");
}

void UIManager::ReportFailedStart(bool initFailed) {
    const Client& client = gameManager->client;
    client.session->SetRaycastBlocker(false);
    client.session->EndInitWait();
    if (initFailed) client.popups->ShowErrorPopup("Connection Error", "Game failed to initialize.", true);
    else
        client.popups->ShowErrorPopup("Connection Error", "Initialization timed out. Please check your connection.",
                                      true);
}

void UIManager::Update() {
    // Space does nothing during autoplay: it neither starts a round nor stops the reels.
    if (!options.usesSpaceKey || !Input::WasKeyPressed(Key::Space) || gameManager->runs.IsAutoPlaying()) return;
    // No stake is placed from behind a page or a popup.
    if (panels->CoversControls() || gameManager->client.popups->IsAnyPopupActive()) return;
    // Only `Spinning` turns the key into a stop, sent straight to the round without the button's
    // cue or cooldown. In `Stopping`, as in `Idle`, it counts as a press of the spin button.
    if (gameManager->turns.State() == GameState::Spinning) gameManager->RequestStop();
    else OnSpinButtonPressed();
}

void UIManager::LateUpdate() {
    // Looks each frame whether the hold has ended, so no feature has to announce it. The balance
    // is passed by value, which lets `UpdateBalanceDisplay` clear `heldBalance` before it writes
    // the amount.
    if (heldBalance && !HoldsBalance()) UpdateBalanceDisplay(*heldBalance);
    // Compared with what the buttons last showed, so that work is done only when the window's
    // state differs from it.
    if (options.followsWindowFullscreen && Screen::IsFullscreen() != expandedShown) {
        if (options.logsFullscreen || options.logsFullscreenMessages) fullscreen.Take(Screen::IsFullscreen());
        else SetExpandShrinkButtons(Screen::IsFullscreen());
    }
    // Asked once a frame, so that all the buttons below are drawn from the same answer.
    const ControlState controls = ShownControls();
    const auto show = [&](const Twin<Button>& button, ControlState::Shown which) {
        button.SetActive(controls.shown == which);
        button.SetInteractable(controls.interactable);
    };
    show(hud.spinButton, ControlState::Shown::Spin);
    show(hud.stopButton, ControlState::Shown::Stop);
    show(hud.autoSpinStopButton, ControlState::Shown::AutoPlayStop);
    // Has to follow the three `show` calls, because it overrides what they set for the stop
    // buttons.
    if (options.autoPlayToggle) ShowAutoPlayToggle(controls);
    hud.betPlusButton.SetInteractable(controls.betsEnabled);
    hud.betMinusButton.SetInteractable(controls.betsEnabled);
    hud.autoPlayOpenButton.SetInteractable(controls.betsEnabled);
    hud.normalSpeedButton.SetActive(gameManager->turns.Speed() == SpinSpeed::Normal);
    hud.turboSpeedButton.SetActive(gameManager->turns.Speed() == SpinSpeed::Turbo);
    hud.quickSpeedButton.SetActive(gameManager->turns.Speed() == SpinSpeed::QuickSpin);
    ShowLobbyEntry();
    if (const std::optional<AutoPlay>& run = gameManager->runs.AutoPlayRun())
        hud.autoSpinRemainingText.SetText(run->remaining < 0 ? "∞" : std::to_string(run->remaining));
}

// The icon's angle stays within one full turn: at -350 degrees, a frame of 0.1 seconds takes off
// 18 and gives -368, which `fmod` brings to -8.
void UIManager::ShowAutoPlayToggle(const ControlState& controls) {
    // The toggle ends a run, so the stop button stands in for the autoplay one, and stops nothing during it.
    if (controls.shown == ControlState::Shown::AutoPlayStop) {
        hud.autoSpinStopButton.SetActive(false);
        hud.stopButton.SetActive(true);
        hud.stopButton.SetInteractable(false);
    }
    // During a run the toggle stays pressable even while bets are locked, since pressing it is how
    // the run is ended.
    const bool running = gameManager->runs.IsAutoPlaying();
    hud.autoPlayButton.SetInteractable(running || controls.betsEnabled);
    // A clockwise turn every two seconds while the run lasts.
    if (running) autoPlayIconTurn = std::fmod(autoPlayIconTurn - 180 * Clock::DeltaTime(), 360.0f);
    else autoPlayIconTurn = AutoPlayIconTurnAtRest(autoPlayIconTurn);
    for (const Ref<Button>& button : hud.autoPlayButton)
        if (button->icon) button->icon->GetNode().SetRotation(autoPlayIconTurn);
}

bool UIManager::IsAtRest() const { return gameManager->IsAtRest(); }

ControlState UIManager::ShownControls() const { return gameManager->buttons.CurrentControls(); }

void UIManager::OnSpinStarted() {
    // Where the game hears every press, the press is the spin's one cue: rounds that start without one (autoplay, free
    // spins) are not heard by it.
    if (!options.spinHeardAtPress && HearsSpinStart()) Sounds().PlaySpinStart();
    panels->CloseAutoPlayPanelImmediate();
    // Free spins keep the amount standing from one spin to the next; any other round starts from
    // 0.
    if (!gameManager->runs.IsInFreeSpins()) UpdateWinDisplay(0);
}

bool UIManager::HoldsBalance() const {
    // Before `Attach` there is no round to wait for, so a balance given that early is written
    // directly.
    if (!gameManager) return false;
    switch (options.balanceWaits) {
    case BalanceWait::None: return false;
    case BalanceWait::FreeSpins: return gameManager->runs.IsInFreeSpins();
    case BalanceWait::Features:
        // Also waits while free spins are being concluded, which the `FreeSpins` case does not:
        // there the balance appears as soon as `IsInFreeSpins` turns false.
        return gameManager->runs.IsInFreeSpins() || gameManager->runs.IsConcludingFreeSpins() ||
               gameManager->IsInBonus();
    }
    return false;
}

void UIManager::UpdateBalanceDisplay(double balance, bool force) {
    if (!force && HoldsBalance()) {
        // Only the latest balance is kept: if 150 and then 180 arrive during a hold, 180 is what
        // appears afterwards.
        heldBalance = balance;
        return;
    }
    // A forced write drops the held balance too; otherwise `LateUpdate` would later put the older
    // amount over it.
    heldBalance.reset();
    hud.balanceText.SetText(Fill(options.balanceText, FormatAmount(balance)));
}

// The landscape label gets the bare stake, while the portrait one, which a layout may lack, gets
// it inside its pattern.
void UIManager::UpdateBetDisplay(double totalPay) {
    const std::string stake = options.formatBet ? options.formatBet(totalPay) : FormatAmount(totalPay);
    hud.betAmountText->SetText(stake);
    if (hud.betAmountTextPortrait) hud.betAmountTextPortrait->SetText(Fill(options.portraitBetText, stake));
}

void UIManager::UpdateWinDisplay(double amount, bool forceWinVisible) {
    UpdateWinDisplay(amount, FormatAmount(amount), forceWinVisible);
}

void UIManager::UpdateWinDisplay(double amount, const std::string& shown, bool forceWinVisible) {
    // A count still running would write over this amount at its next step.
    winCount.Kill();
    WriteWinDisplay(amount, shown, forceWinVisible);
}

void UIManager::CountWinDisplay(double amount, float seconds, Ease ease) {
    // `winCountTarget` outlives its count, so it means something only while the tween is active.
    // Callers may therefore repeat the same target without restarting the count.
    if (winCount.IsActive() && winCountTarget == amount) return;
    // With 6 shown on the way to 10, a new target of 25 counts on from 6, while a target of 5 is
    // written at once.
    if (amount <= currentWinDisplayValue) return UpdateWinDisplay(amount);
    winCount.Kill();
    winCountTarget = amount;
    winCount = Tweens::Number(this, currentWinDisplayValue, amount, seconds, [this](double shown) {
                   WriteWinDisplay(shown, FormatAmount(shown), false);
               }).SetEase(ease);
}

// Both direct writes and each step of a count end here. It must not kill `winCount` itself, or a
// count would end at its first step.
void UIManager::WriteWinDisplay(double amount, const std::string& shown, bool forceWinVisible) {
    currentWinDisplayValue = amount;
    hud.winAmountText->SetText(shown);
    if (hud.winAmountTextPortrait) hud.winAmountTextPortrait->SetText(Fill(options.portraitWinText, shown));
    hud.ShowWinCaption(forceWinVisible || ShowsWinCaption(amount));
}

bool UIManager::ShowsWinCaption(double amount) const { return amount > 0 || gameManager->runs.IsInFreeSpins(); }

void UIManager::UpdateLineCount(const std::string& landscape, const std::string& portrait) {
    hud.ShowLineCount(landscape, portrait);
}

// With the pattern "{0} LINES", 20 gives "20 LINES" in landscape and a plain "20" in portrait.
void UIManager::ShowLineCount(int lines) {
    if (options.lineCountText.empty()) return;
    const std::string count = std::to_string(lines);
    UpdateLineCount(Fill(options.lineCountText, count), count);
}

void UIManager::UpdateJackpotDisplay(const JackpotValues& values) { hud.ShowJackpots(values, options.formatJackpot); }

void UIManager::OnFocusChanged(std::string value) {
    ForwardFocus(value, *gameManager->client.audio, &*gameManager->client.session, focusLine);
}

void UIManager::OpenQuitPopup() {
    const Client& client = gameManager->client;
    // The question that the interface asks stays away once the player is on the way out.
    if (client.interfaceQuitPopup && client.session->isExiting) return;
    if (client.quitPanel) client.quitPanel->Open();
    else client.popups->ShowExitGamePopup();
}

// Chooses by the same test as `OpenQuitPopup`, so that it closes the one that was opened.
void UIManager::CloseQuitPopup() {
    const Client& client = gameManager->client;
    if (client.quitPanel) client.quitPanel->Close();
    else client.popups->OnExitGameNoClicked();
}

void UIManager::ClosePopup(Ref<Node> popup) {
    // The null check matters: with no question in the interface, `QuitPopupObject` is empty too,
    // and an empty `popup` would compare equal to it.
    if (popup && popup == QuitPopupObject()) CloseQuitPopup();
}

Ref<Node> UIManager::QuitPopupObject() const {
    return gameManager ? gameManager->client.interfaceQuitPopup : Ref<Node>();
}

ControlSounds& UIManager::Sounds() const { return *gameManager->client.sounds; }

} // namespace Kit::Slot
