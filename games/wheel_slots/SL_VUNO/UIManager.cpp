/*
 * Wires the slot game's controls to its round controller and redraws them from that controller's
 * answers. The constructor builds the extra buttons, the sound card and the win labels, subscribes
 * to presses and change signals, and draws once. From then on a press becomes a request to the
 * round, and signals from the round, the error popup or the orientation lead back into the Refresh
 * methods, which work the state out afresh. Visibility flags, not the animations, say what should
 * be open, while Update watches the pointer to dismiss the autoplay panel and the menu.
 */
#include "UIManager.h"

#include "AudioController.h"
#include "ServerAmountFormatter.h"
#include "kit/popups/Dialog.h"
#include "kit/session/HostFocus.h"
#include "kit/slot_client/JackpotPlates.h"
#include "kit/slot_client/Panels.h"
#include "kit/slot_client/UIManager.h"
#include "kit/widgets/FollowFullscreen.h"
#include "kit/widgets/HoldHandler.h"

namespace Platform::Games::SL_VUNO {
namespace {

// Publishes these members under string names, so they can be reached by name as well as from C++.
// Renaming a method leaves its string as it was, and changing the string changes the name that
// outside callers have to use.
const auto uiInfo = Reflect<UIManager>("Platform.Games.SL_VUNO", "UIManager")
                        .Method("OnFocusChanged", &UIManager::OnFocusChanged)
                        .Method("OnFullscreenChanged", &UIManager::OnFullscreenChanged)
                        .Method("OpenQuitPopup", &UIManager::OpenQuitPopup)
                        .Method("CloseQuitPopup", &UIManager::CloseQuitPopup)
                        .Field("IsAtRest", &UIManager::IsAtRest);

// Size of the "∞" sign in the autoplay count, applied with automatic sizing switched off. Finite
// counts go back to the label's remembered size.
constexpr float infiniteAutoPlayFontSize = 85;

} // namespace

UIManager::UIManager(const Slot::Hud& controls, Node& panels, Slot::InfoPage rules, Slot::InfoPage guide,
                     GameManager& round, OCController& arrangement, OrientationChange& turning)
    : hud(controls), game(round), layout(arrangement), orientation(turning), infoPage(std::move(rules)),
      guidePage(std::move(guide)) {
    BuildUltraButtons();
    BuildMoreGamesButtons();
    BuildSoundPanel(panels);
    BuildWinLineAmounts();
    // Set before the first redraw below, because Current and CurrentHamburgerMenu choose the
    // layout's copy by this flag.
    isPortraitPresentationActive = orientation->CurrentMode() == OrientationMode::MobilePortrait;

    // The play controls
    for (const Ref<Button>& button : hud.spinButton) {
        // A tap and a hold on the spin button mean different things, so both go through the hold
        // handler: a tap spins, a hold opens the autoplay panel.
        HoldHandler& handler = button->GetNode().Require<HoldHandler>();
        handler.clock = TimeBase::Real;
        handler.onClick.Add(this, &UIManager::OnSpinButtonClicked);
        handler.onHold.Add(this, [this] {
            if (IsBottomPanelInteractionBlocked() || !game->CanStartAutoPlay()) return;
            isAutoPlayPanelOpen = true;
            // The finger is still down when the hold fires. Until it lifts, Update ignores the
            // pointer, so the opening press is not also taken as one that dismisses the panel.
            waitForAutoPlayDismissPointerRelease = true;
            RefreshAutoPlayControls();
        });
    }
    hud.stopButton.OnClick(this, [this] { OnStopButtonClicked(); });
    ultraStartButton.OnClick(this, [this] { OnUltraStartButtonClicked(); });
    ultraTakeButton.OnClick(this, [this] { OnUltraTakeButtonClicked(); });
    // Each speed button is the face of the current speed and selects the next one. From Normal the
    // normal button picks FastSpin, the turbo button then showing picks SkipSpin, and the quick
    // button then showing returns to Normal. RefreshSpinModeButtons must keep the matching faces.
    hud.normalSpeedButton.OnClick(this, [this] { SelectSpinMode(SpinSpeed::FastSpin); });
    hud.turboSpeedButton.OnClick(this, [this] { SelectSpinMode(SpinSpeed::SkipSpin); });
    hud.quickSpeedButton.OnClick(this, [this] { SelectSpinMode(SpinSpeed::Normal); });
    hud.betPlusButton.OnClick(this, [this] { OnIncreaseBetButtonClicked(); });
    hud.betMinusButton.OnClick(this, [this] { OnDecreaseBetButtonClicked(); });
    for (const auto& [rounds, button] : hud.autoPlayButtons)
        button.OnClick(this, [this, rounds] {
            Play("button");
            StartAutoPlay(rounds);
        });
    hud.autoPlayCloseButton.OnClick(this, [this] {
        Play("button");
        CloseAutoPlayPanel();
    });
    hud.autoSpinStopButton.OnClick(this, [this] {
        Play("button");
        OnAutoPlayStopButtonClicked();
    });

    // The menu and what it opens
    {
        // The three iterators advance in step and only the panel list is tested for its end, so
        // there must be an open and a close button for each panel. With two layouts entry 0 gets
        // the first copy and entry 1 the second; with one, both entries hold the same nodes.
        auto panel = hud.settingsPanel.begin();
        auto open = hud.settingsOpenButton.begin();
        auto close = hud.settingsCloseButton.begin();
        for (HamburgerMenu& menu : hamburgerMenus) {
            menu.hamburgerMenuPanel = *panel;
            menu.hamburgerMenuAlphaGroup = (*panel)->GetOrAdd<CanvasGroup>();
            menu.hamburgerMenuButton = *open;
            menu.hamburgerMenuDownButton = *close;
            // A single layout serves both.
            if (std::next(panel) != hud.settingsPanel.end()) ++panel, ++open, ++close;
        }
    }
    // No background button is needed to close the menu: DismissHamburgerMenuOnRelease does that
    // from Update on a pointer release.
    hud.settingsBgCloseButton.SetActive(false);
    hud.settingsOpenButton.OnClick(this, [this] { OpenHamburgerMenu(); });
    hud.settingsCloseButton.OnClick(this, [this] {
        Play("button");
        CloseHamburgerMenu();
    });
    hud.gameRulesOpenButton.OnClick(this, [this] { OpenInfoPage(); });
    hud.guideOpenButton.OnClick(this, [this] { OpenGuidePage(); });
    hud.soundPanelOpenButton.OnClick(this, [this] { OpenSoundPanel(); });
    hud.gameQuitButton.OnClick(this, [this] { OnHomeButtonClicked(); });
    for (const Slot::InfoPage* page : {&infoPage, &guidePage}) {
        page->panel->SetActive(false);
        // Captures the panel itself by value, since the loop variable is gone by the time the
        // button is pressed.
        page->backButton->onClick.Add(this, [this, panel = page->panel] {
            Play("button");
            panel->SetActive(false);
        });
    }
    moreGamesButton.OnClick(this, [this] {
        Play("button");
        OnMoreGamesButtonClicked();
    });
    for (const Twin<Button>* button : {&hud.expandButton, &hud.shrinkButton})
        button->OnClick(this, [this] { Play("button"); });

    // The readouts
    Session& session = *game->parts.socketManager;
    Slot::OpenJackpotsOnPress(hud.jackpotButtons, session);
    session.onJackpotSync.Add(this, &UIManager::UpdateJackpotDisplay);
    hud.FollowLatency(session, *this);
    // Placeholder shown until a latency reading replaces it.
    UpdatePingDisplay("-- ms");

    // What tells it to redraw
    game->SpinActivityChanged.Add(this, [this](bool active) {
        // The round stopped by hand has ended, so the stop button may show again for later spins.
        // A starting round closes the autoplay panel instead.
        if (!active) isWaitingForStoppedAutoPlayRound = false;
        else CloseAutoPlayPanel();
        RefreshAll();
    });
    game->SpinSpeedChanged.Add(this, [this](SpinSpeed) { RefreshSpinModeButtons(); });
    game->GamePresentationChanged.Add(this, [this] { RefreshAll(); });
    game->AutoPlayChanged.Add(this, [this] {
        // Once autoplay runs, the panel has done its job and a wait left from an earlier stop no
        // longer applies. Both flags are cleared before the redraw, which reads them.
        if (game->IsAutoPlaying()) isAutoPlayPanelOpen = isWaitingForStoppedAutoPlayRound = false;
        RefreshAll();
    });
    // The error popup blocks the bottom panel, so both its appearance and its disappearance need a
    // full redraw, and the menu is shut either way.
    game->parts.popupManager->ErrorPopupVisibilityChanged.Add(this, [this](bool visible) {
        if (visible) CloseAutoPlayPanel();
        RefreshControlsForBlockingOverlayState();
    });
    game->parts.slotView->WinLineAmountPresentationChanged.Add(this, &UIManager::OnWinLineAmountPresentationChanged);
    orientation->OnOrientationChanged.Add(this, [this](OrientationMode, int, int) { OnOrientationChanged(); });

    // The game only shows the platform's full-screen state; it never asks for a change.
    FollowFullscreen(this, [this](bool expanded) { SetExpandShrinkButtons(expanded); });
    // Puts the panels in their closed state without a slide. Otherwise the first RefreshAll would
    // find a panel that is active but not wanted, and animate it away on start.
    for (const Ref<Node>& panel : hud.autoPlayPanel) SetAutoPlayPanelClosedImmediately(*panel);
    ResetHamburgerMenu();
    RefreshAll();
}

// Tweens under this node have callbacks that use this object, so they are ended along with it.
void UIManager::OnDestroy() { Tweens::KillInside(GetNode()); }

// Makes a START and a TAKE button beside each spin button, under the same parent and as wide as
// it. The caption scales with that width: a spin button 200 wide gives a caption box of 172 by 68.
// Both begin hidden, and RefreshSpinControls decides which of the three is shown.
void UIManager::BuildUltraButtons() {
    for (const Ref<Button>& spin : hud.spinButton) {
        Node& place = *spin->GetNode().Parent();
        const float size = spin->GetNode().Size().x;
        const auto main = [&](std::string name, const char* text, Color color) -> Button& {
            Button& button =
                RoundButton(place, std::move(name), {.size = Vec2(size), .style = ButtonStyle::Main(color)});
            Title(button.GetNode(), "Caption", {.size = {size * 0.86f, size * 0.34f}, .text = text, .fontSize = 58});
            button.GetNode().SetActive(false);
            return button;
        };
        ultraStartButton.Add(main("Start", "START", Assets::GetColor("button")));
        ultraTakeButton.Add(main("Take", "TAKE", Rgb(0x16a34a)));
    }
}

// Adds one button per expand button, next to it in the same parent. The offset depends on whether
// that parent lies inside the portrait layout, so the order of the copies does not matter here.
void UIManager::BuildMoreGamesButtons() {
    for (const Ref<Button>& expand : hud.expandButton) {
        Node& mode = *expand->GetNode().Parent();
        const bool isPortrait = mode.IsInside(*hud.portrait);
        Button& button = RoundButton(mode, "MoreGames",
                                     {.at = {isPortrait ? -180.0f : -210.0f, 0},
                                      .size = {56, 56},
                                      .icon = "layout-grid",
                                      .style = ButtonStyle::Plain()});
        moreGamesButton.Add(button);
    }
}

void UIManager::BuildSoundPanel(Node& panels) {
    const Slot::SoundCard sound = Slot::BuildSoundCard(panels);
    soundPanel = sound.panel;
    soundPanelRect = sound.card;
    layout->SetSoundPanel(*sound.card);
    soundPanelCloseButton = sound.close;
    sound.close->onClick.Add(this, [this] {
        Play("button");
        CloseSoundPanel();
    });
    musicSlider = sound.music;
    sfxSlider = sound.effects;
    // Down to 0 a slider switches its channel off, and up again on.
    musicSlider->onValueChanged.Add(
        this, [this](float value) { AudioController::SetMusicFromSlider(*game->parts.audio, value); });
    sfxSlider->onValueChanged.Add(
        this, [this](float value) { AudioController::SetSfxFromSlider(*game->parts.audio, value); });
}

// Creates one label per reel row, centred on the middle row. With cells 200 high the labels sit at
// y 200, 0 and -200 for rows 0, 1 and 2. Automatic sizing is off because the win animation drives
// the font size itself.
void UIManager::BuildWinLineAmounts() {
    Node& layer = Group(*game->parts.board, "WinLineAmounts", {});
    const float rowHeight = game->parts.slotView->CellSize().y;
    TextStyle style = ThemeOf(layer).title;
    style.size = winLineFinalFontSize;
    const std::array<const char*, 3> names = {"WinLineTop", "WinLineMiddle", "WinLineBottom"};
    for (int row = 0; row < 3; ++row) {
        Label& label =
            Text(layer, names[row], {.at = {0, (1 - float(row)) * rowHeight}, .size = {1200, 230}, .style = style});
        label.SetAutoSize(false);
        winLineAmountTexts[row] = label;
    }
    ResetWinLineAmounts();
}

// The running sequence is killed first; otherwise its next step would go on writing to a label
// that has just been reset and hidden.
void UIManager::ResetWinLineAmounts() {
    winLineAmountFontSizeSequence.Kill();
    for (const Ref<Label>& label : winLineAmountTexts) {
        label->SetFontSize(std::max(1.0f, winLineFinalFontSize));
        label->GetNode().SetActive(false);
    }
}

// Clears the three rows before looking at the arguments, so at most one amount is shown at a time.
// A row outside 0 to 2, or an amount of zero or less, therefore just hides what was there.
void UIManager::OnWinLineAmountPresentationChanged(int row, double amount, bool countUpAmount) {
    ResetWinLineAmounts();
    if (row < 0 || row > 2 || amount <= 0) return;
    Label& label = *winLineAmountTexts[row];
    // The number of decimals is taken from the final amount and kept for the whole count, so the
    // intermediate values do not change their format from frame to frame.
    const int decimals = ServerAmountFormatter::GetDecimalPlaces(amount);
    label.SetText(ServerAmountFormatter::Format(countUpAmount ? 0 : amount, decimals));
    label.SetFontSize(1);
    label.GetNode().SetActive(true);
    if (countUpAmount) Play("total-win");
    // The peak is raised to at least 1 so that the clamp below gets a valid range. The defaults
    // give 184 and 148; a final size of 200 with a peak of 184 would be cut to 184, so the text
    // does not grow again while settling.
    const float peak = std::max(1.0f, winLinePeakFontSize);
    const float final = std::clamp(winLineFinalFontSize, 1.0f, peak);
    const float grow = std::max(0.01f, winLineGrowDuration);
    // The callbacks run after this method has returned, so they hold their own copy of this
    // reference.
    const Ref<Label> text = label;
    Tween sequence = Tweens::Sequence(label).Append(Tweens::Number(label, 0, peak, grow, [text](double size) {
                                                        text->SetFontSize(std::max(1.0f, float(size)));
                                                    }).SetEase(Ease::OutCubic));
    // The count uses the same duration as the growth and is joined to it, so the full amount is
    // reached as the text reaches its peak. Without counting, the amount was already written
    // above.
    if (countUpAmount)
        sequence.Join(Tweens::Number(label, 0, amount, grow, [text, decimals](double shown) {
                          text->SetText(ServerAmountFormatter::Format(shown, decimals));
                      }).SetEase(Ease::Linear));
    winLineAmountFontSizeSequence =
        sequence
            .Append(Tweens::Number(label, peak, final, std::max(0.01f, winLineSettleDuration),
                                   [text](double size) { text->SetFontSize(float(size)); })
                        .SetEase(Ease::OutCubic))
            .SetRealTime()
            .OnComplete([text, amount, final] {
                // Writes the amount and size once more from the original values, so the result
                // does not depend on the last interpolated step.
                text->SetText(ServerAmountFormatter::Format(amount));
                text->SetFontSize(final);
            });
}

// The blocking rule and the redraws

bool UIManager::IsBottomPanelInteractionBlocked() const {
    // The menu, the two pages and the open autoplay panel do not count as blocking. The sound
    // panel counts for as long as its node is active, which includes its closing animation.
    return soundPanel->IsActiveSelf() || game->parts.popupManager->IsErrorPopupOpen();
}

void UIManager::RefreshAll() {
    RefreshGameTexts();
    RefreshSpinControls();
    RefreshSpinModeButtons();
    RefreshBetControls();
    RefreshAutoPlayControls();
    RefreshUtilityButtonInteractability();
}

// RefreshAll does not touch the menu's open and close buttons. Resetting the menu works out again
// whether they can be pressed, so call this, not RefreshAll alone, when the blocking state
// changes.
void UIManager::RefreshControlsForBlockingOverlayState() {
    ResetHamburgerMenu();
    RefreshAll();
}

// Shows one main button at a time. With the ultra slot unlocked it is take, start or spin, in that
// order of preference. Otherwise autoplay shows its own stop button, a spinning round shows stop,
// and anything else shows spin.
void UIManager::RefreshSpinControls() {
    const bool blocked = IsBottomPanelInteractionBlocked();
    const bool autoPlaying = game->IsAutoPlaying();
    const auto set = [](const Twin<Button>& button, bool visible, bool interactable) {
        button.SetActive(visible);
        button.SetInteractable(visible && interactable);
    };
    if (game->IsUltraSlotUnlocked()) {
        const bool take = game->ShouldShowUltraTakeButton();
        const bool start = !take && game->ShouldShowUltraStartButton();
        const bool spin = !take && !start;
        set(hud.spinButton, spin, !blocked && game->CanRequestSpin());
        set(hud.stopButton, false, false);
        set(hud.autoSpinStopButton, false, false);
        set(ultraStartButton, start, !blocked && game->CanUseUltraStartButton());
        set(ultraTakeButton, take, !blocked && game->CanTakeUltraWin());
        return;
    }
    // After autoplay is stopped in mid-round, the round is still spinning but the waiting flag is
    // set. This is then false, and the spin button appears, pressable only if the round allows a
    // spin, rather than a stop button for the round that is finishing.
    const bool stopShown = !autoPlaying && !isWaitingForStoppedAutoPlayRound && game->IsSpinning();
    set(hud.spinButton, !autoPlaying && !stopShown, !blocked && game->CanRequestSpin());
    set(hud.stopButton, stopShown, !blocked && game->CanRequestStop());
    set(hud.autoSpinStopButton, autoPlaying, !blocked);
    set(ultraStartButton, false, false);
    set(ultraTakeButton, false, false);
}

void UIManager::RefreshSpinModeButtons() {
    const SpinSpeed speed = game->GetSpinSpeed();
    const bool free = !IsBottomPanelInteractionBlocked();
    const auto face = [&](const Twin<Button>& button, SpinSpeed shown) {
        button.SetActive(speed == shown);
        button.SetInteractable(speed == shown && free);
    };
    face(hud.normalSpeedButton, SpinSpeed::Normal);
    face(hud.turboSpeedButton, SpinSpeed::FastSpin);
    face(hud.quickSpeedButton, SpinSpeed::SkipSpin);
}

void UIManager::RefreshBetControls() {
    const bool free = !IsBottomPanelInteractionBlocked();
    hud.betPlusButton.SetInteractable(free && game->CanIncreaseBet());
    hud.betMinusButton.SetInteractable(free && game->CanDecreaseBet());
}

Node& UIManager::Current(const Twin<Node>& twin) const {
    // The first copy is the landscape one.
    auto copy = twin.begin();
    // A twin with a single copy returns that copy in portrait too. The twin must not be empty.
    if (isPortraitPresentationActive && std::next(copy) != twin.end()) ++copy;
    return **copy;
}

// Brings the panel in line with isAutoPlayPanelOpen, then updates the stop button and the count.
// It can be called in mid-slide: a slide already going the right way is left to run, one going the
// wrong way is turned round. The other layout's copy is closed without animation.
void UIManager::RefreshAutoPlayControls() {
    const bool autoPlaying = game->IsAutoPlaying();
    const bool unlocked = game->IsUltraSlotUnlocked();
    const bool blocked = IsBottomPanelInteractionBlocked();
    Node& current = Current(hud.autoPlayPanel);
    for (const Ref<Node>& panel : hud.autoPlayPanel)
        if (panel != Ref(current)) SetAutoPlayPanelClosedImmediately(*panel);
    const bool mustClose = autoPlaying || unlocked || !isAutoPlayPanelOpen;
    // SlideAutoPlayPanel switches interactable off when closing and on when opening, so a moving
    // panel that is not interactable is on its way out. No separate flag records the direction.
    const bool isClosing = Tweens::IsTweening(current) && current.GetOrAdd<CanvasGroup>().interactable == false;
    if (mustClose && current.IsActiveSelf() && !isClosing) SlideAutoPlayPanel(current, false);
    if (!mustClose && (!current.IsActiveSelf() || isClosing)) SlideAutoPlayPanel(current, true);
    for (const auto& [rounds, button] : hud.autoPlayButtons)
        button.SetInteractable(game->CanStartAutoPlay() && !blocked && !mustClose);

    // RefreshSpinControls sets this same button under matching conditions. A change to one has to
    // be made in the other, or the result will depend on which ran last.
    hud.autoSpinStopButton.SetActive(autoPlaying && !unlocked);
    hud.autoSpinStopButton.SetInteractable(autoPlaying && !unlocked && !blocked);
    if (!autoPlaying) return;
    const int remaining = game->AutoPlayRemainingRounds();
    for (const Ref<Label>& text : hud.autoSpinRemainingText) {
        const bool endless = remaining == InfiniteAutoPlayRounds;
        // try_emplace stores the size on the first visit and returns the stored one afterwards. It
        // has to come before SetFontSize: a label first seen at 60 goes to 85 for "∞" and back to
        // 60, whereas a later lookup could have stored 85 as its default.
        const float defaultSize = autoPlayCountDefaultFontSizes.try_emplace(&*text, text->FontSize()).first->second;
        text->SetAutoSize(!endless);
        text->SetFontSize(endless ? infiniteAutoPlayFontSize : defaultSize);
        // The count shows the rounds that follow the one under way.
        text->SetText(endless ? "∞" : std::to_string(std::max(0, remaining - 1)));
    }
}

void UIManager::RefreshGameTexts() {
    // The initial jackpots are taken only while there are no values yet, so they do not overwrite
    // figures that a later sync has delivered.
    if (!currentJackpotValues && game->InitJackpots()) currentJackpotValues = game->InitJackpots();
    RefreshJackpotTexts();
    const std::string lines = std::to_string(game->GetDisplayedPaylineCount());
    hud.ShowLineCount(lines, lines);

    const double win = game->GetDisplayedWinAmount();
    hud.ShowWinCaption(win > 0);
    if (win > 0) {
        hud.winAmountText->SetText(ServerAmountFormatter::Format(win));
        hud.winAmountTextPortrait->SetText(ServerAmountFormatter::Format(win));
    }
    hud.balanceText.SetText("BALANCE:  " + ServerAmountFormatter::Format(game->GetDisplayedBalance()));
    const std::string bet = ServerAmountFormatter::Format(game->GetDisplayedTotalBetAmount());
    hud.betAmountText->SetText(bet);
    hud.betAmountTextPortrait->SetText(bet);
}

// Keeps the values as well as drawing them, because RefreshGameTexts draws them again on each full
// redraw.
void UIManager::UpdateJackpotDisplay(const JackpotValues& values) {
    currentJackpotValues = values;
    RefreshJackpotTexts();
}

void UIManager::RefreshJackpotTexts() {
    if (currentJackpotValues) hud.ShowJackpots(*currentJackpotValues, ServerAmountFormatter::FormatJackpot);
}

void UIManager::RefreshUtilityButtonInteractability() {
    const bool free = !IsBottomPanelInteractionBlocked();
    hud.gameRulesOpenButton.SetInteractable(free);
    hud.guideOpenButton.SetInteractable(free);
    hud.soundPanelOpenButton.SetInteractable(free);
    // The open sound panel is itself a reason for blocking, so the common condition would disable
    // its own close button. Only the error popup holds this one back.
    soundPanelCloseButton->SetInteractable(IsSoundPanelOpen() && !game->parts.popupManager->IsErrorPopupOpen());
    hud.gameQuitButton.SetInteractable(free && !game->IsAutoPlaying());
    infoPage.backButton->SetInteractable(free);
    guidePage.backButton->SetInteractable(free);
    // Shown, never pressable.
    moreGamesButton.SetInteractable(false);
    hud.expandButton.SetInteractable(false);
    hud.shrinkButton.SetInteractable(false);
}

// The play controls

void UIManager::OnSpinButtonClicked() {
    // A refused or blocked press redraws the buttons, in case what they showed no longer matched
    // the round.
    if (IsBottomPanelInteractionBlocked()) return RefreshSpinControls();
    CloseAutoPlayPanel();
    if (!game->RequestSpin()) RefreshSpinControls();
}

void UIManager::OnStopButtonClicked() {
    if (game->RequestStop()) Play("button");
    RefreshSpinControls();
}

void UIManager::OnUltraStartButtonClicked() {
    if (!game->RequestUltraStart()) RefreshSpinControls();
}

void UIManager::OnUltraTakeButtonClicked() {
    if (game->RequestUltraTake()) Play("button");
    else RefreshSpinControls();
}

void UIManager::SelectSpinMode(SpinSpeed speed) {
    game->SetSpinSpeed(speed);
    Play(speed == SpinSpeed::Normal ? "button" : "turbo");
    RefreshSpinModeButtons();
}

void UIManager::OnBetButtonClicked(bool up) {
    // The maximum is tested after the bet has changed, so the step that reaches the highest bet
    // gets the "max-bet" cue. A refused change makes no sound and only redraws the two buttons.
    if (up ? game->IncreaseBet() : game->DecreaseBet()) Play(game->IsCurrentBetMaximum() ? "max-bet" : "bet");
    else RefreshBetControls();
}

void UIManager::StartAutoPlay(int rounds) {
    CloseAutoPlayPanel();
    isWaitingForStoppedAutoPlayRound = false;
    if (!game->StartAutoPlay(rounds)) RefreshAutoPlayControls();
}

void UIManager::OnAutoPlayStopButtonClicked() {
    // Set before StopAutoPlay, so a redraw during that call already sees it. With no round active
    // it stays false, as there would be no end of a round to clear it.
    isWaitingForStoppedAutoPlayRound = game->IsSpinRoundActive();
    game->StopAutoPlay();
    RefreshAutoPlayControls();
    RefreshSpinControls();
}

// The autoplay panel

void UIManager::CloseAutoPlayPanel() {
    // Only the flag changes here; RefreshAutoPlayControls sees the difference and starts the
    // slide. The early return lets callers close the panel without checking whether it is open.
    if (!isAutoPlayPanelOpen) return;
    isAutoPlayPanelOpen = waitForAutoPlayDismissPointerRelease = false;
    RefreshAutoPlayControls();
}

void UIManager::SlideAutoPlayPanel(Node& panel, bool in) {
    // The panel travels at least its own height plus 2, so it clears its place whatever its size:
    // a panel 300 high moves 302, not the default 250. The default duration comes to 0.45 × 1.35,
    // about 0.61 seconds.
    const float distance = std::max(autoPlayPanelSlideDistance, panel.Size().y + 2);
    const float seconds = std::max(0.01f, autoPlayPanelSlideDuration) * 1.35f;
    CanvasGroup& group = panel.GetOrAdd<CanvasGroup>();
    // Read before the kill below, after which the panel would no longer count as moving. A panel
    // caught while closing then slides back from where it is instead of jumping to the start
    // position.
    const bool reverses = panel.IsActiveSelf() && Tweens::IsTweening(panel);
    Tweens::Kill(panel);
    group.alpha = 1;
    group.interactable = in;
    group.blocksRaycasts = in;
    if (in) {
        if (!reverses) panel.SetY(-distance);
        panel.SetActive(true);
        Play("going-down");
        Tweens::MoveY(panel, 0, seconds).SetEase(Ease::InOutCubic).SetRealTime();
    } else {
        waitForAutoPlayDismissPointerRelease = false;
        Tweens::MoveY(panel, -distance, seconds)
            .SetEase(Ease::InOutCubic)
            .SetRealTime()
            .OnComplete([this, node = Ref(panel)] { SetAutoPlayPanelClosedImmediately(*node); });
    }
}

// Leaves the panel hidden at its resting position, y 0. SlideAutoPlayPanel moves it to the start
// offset itself when it next opens.
void UIManager::SetAutoPlayPanelClosedImmediately(Node& panel) {
    Tweens::Kill(panel);
    CanvasGroup& group = panel.GetOrAdd<CanvasGroup>();
    group.alpha = 1;
    group.interactable = group.blocksRaycasts = false;
    panel.SetY(0);
    panel.SetActive(false);
}

void UIManager::Update() {
    DismissHamburgerMenuOnRelease();
    if (!isAutoPlayPanelOpen) return;
    // The frame that sees the pointer up clears the flag and returns, so a dismissing press can be
    // recognised from the next frame on.
    if (waitForAutoPlayDismissPointerRelease) {
        if (!Input::IsPointerHeld()) waitForAutoPlayDismissPointerRelease = false;
        return;
    }
    // A press outside the panel and the controls beside it closes it; the spin button closes it and spins.
    if (Input::WasPointerPressed() && !hud.SparesAutoPlayPanel(Input::NodeAt(Input::PointerPosition())))
        CloseAutoPlayPanel();
}

// The menu, the pages and the sound panel

// The menu catches no pointer outside itself: a release anywhere closes it once that frame's taps have reached
// what lies under them, a menu entry or a control beside the menu alike. The press that opened it is let go first.
void UIManager::DismissHamburgerMenuOnRelease() {
    if (!isHamburgerMenuOpen) return;
    if (waitForHamburgerDismissPointerRelease) {
        // Returning in this same frame matters: the release that ends the opening press would
        // otherwise pass the test below and close the menu at once.
        if (!Input::IsPointerHeld()) waitForHamburgerDismissPointerRelease = false;
        return;
    }
    if (Input::WasPointerReleased()) CloseHamburgerMenu();
}

// The flag serves as the index: false is 0, landscape, and true is 1, portrait.
UIManager::HamburgerMenu& UIManager::CurrentHamburgerMenu() { return hamburgerMenus[isPortraitPresentationActive]; }

UIManager::HamburgerMenu& UIManager::OtherHamburgerMenu() { return hamburgerMenus[!isPortraitPresentationActive]; }

void UIManager::SetHamburgerToggleButtons(HamburgerMenu& menu, bool open, bool allowed) {
    const bool interactable = allowed && !IsBottomPanelInteractionBlocked();
    menu.hamburgerMenuButton->GetNode().SetActive(!open);
    menu.hamburgerMenuDownButton->GetNode().SetActive(open);
    menu.hamburgerMenuButton->SetInteractable(interactable);
    menu.hamburgerMenuDownButton->SetInteractable(interactable);
}

void UIManager::SetHamburgerMenuImmediately(HamburgerMenu& menu, bool open) {
    // A fade left running would keep changing the alpha, and its completion would set the panel
    // and buttons to the state just replaced.
    menu.hamburgerMenuTween.Kill();
    menu.hamburgerMenuAlphaGroup->alpha = open ? 1 : 0;
    menu.hamburgerMenuAlphaGroup->interactable = true;
    menu.hamburgerMenuAlphaGroup->blocksRaycasts = open;
    menu.hamburgerMenuPanel->SetActive(open);
    SetHamburgerToggleButtons(menu, open, true);
}

void UIManager::CancelHamburgerMenuOpens() {
    for (HamburgerMenu& menu : hamburgerMenus) menu.pendingOpen.Stop();
}

void UIManager::ResetHamburgerMenu() {
    isHamburgerMenuOpen = waitForHamburgerDismissPointerRelease = false;
    CancelHamburgerMenuOpens();
    for (HamburgerMenu& menu : hamburgerMenus) SetHamburgerMenuImmediately(menu, false);
}

void UIManager::OpenHamburgerMenu() {
    if (isHamburgerMenuOpen) return;
    // The flag is set now although the panel appears a frame later, so a second call in between
    // does nothing and a close in between is still recognised.
    isHamburgerMenuOpen = waitForHamburgerDismissPointerRelease = true;
    Play("popup");
    // Comes before the opening of the current menu: where one layout serves both entries, closing
    // the other afterwards would hide the menu just opened.
    SetHamburgerMenuImmediately(OtherHamburgerMenu(), false);
    ScheduleHamburgerMenuOpen(CurrentHamburgerMenu());
}

// The press that opened the menu is handled in full before the menu can catch a pointer.
void UIManager::ScheduleHamburgerMenuOpen(HamburgerMenu& menu) {
    menu.pendingOpen.Stop();
    menu.pendingOpen = StartRoutine([this, &menu]() -> Routine {
        co_await NextFrame();
        menu.pendingOpen = {};
        // During the waiting frame the menu may have been closed or the layout turned, so both are
        // checked again. The captured reference points into hamburgerMenus, a member, and not to a
        // local.
        if (isHamburgerMenuOpen && &menu == &CurrentHamburgerMenu()) FadeHamburgerMenuIn(menu);
    });
}

void UIManager::FadeHamburgerMenuIn(HamburgerMenu& menu) {
    menu.hamburgerMenuTween.Kill();
    menu.hamburgerMenuPanel->SetActive(true);
    menu.hamburgerMenuAlphaGroup->alpha = 0;
    menu.hamburgerMenuAlphaGroup->interactable = menu.hamburgerMenuAlphaGroup->blocksRaycasts = true;
    // Shows the close button straight away but keeps it unpressable until the fade has finished.
    SetHamburgerToggleButtons(menu, true, false);
    menu.hamburgerMenuTween = Tweens::Fade(*menu.hamburgerMenuAlphaGroup, 1, std::max(0.01f, hamburgerMenuFadeDuration))
                                  .SetEase(Ease::OutQuad)
                                  .SetRealTime()
                                  .SetOwner(this)
                                  .OnComplete([this, &menu] {
                                      menu.hamburgerMenuAlphaGroup->alpha = 1;
                                      SetHamburgerToggleButtons(menu, true, true);
                                  });
}

void UIManager::CloseHamburgerMenu() {
    if (!isHamburgerMenuOpen) return;
    isHamburgerMenuOpen = waitForHamburgerDismissPointerRelease = false;
    // Without this, a menu closed before its waiting frame is over would leave an open still
    // scheduled.
    CancelHamburgerMenuOpens();
    SetHamburgerMenuImmediately(OtherHamburgerMenu(), false);
    FadeHamburgerMenuOut(CurrentHamburgerMenu());
}

void UIManager::FadeHamburgerMenuOut(HamburgerMenu& menu) {
    menu.hamburgerMenuTween.Kill();
    // Input is cut off as the fade begins, while the panel stays active until the end so that the
    // fade can be seen. The alpha is not reset here, so closing a half-opened menu does not flash
    // it to full first.
    menu.hamburgerMenuAlphaGroup->interactable = menu.hamburgerMenuAlphaGroup->blocksRaycasts = false;
    SetHamburgerToggleButtons(menu, true, false);
    menu.hamburgerMenuTween = Tweens::Fade(*menu.hamburgerMenuAlphaGroup, 0, std::max(0.01f, hamburgerMenuFadeDuration))
                                  .SetEase(Ease::InQuad)
                                  .SetRealTime()
                                  .SetOwner(this)
                                  .OnComplete([this, &menu] {
                                      menu.hamburgerMenuAlphaGroup->alpha = 0;
                                      menu.hamburgerMenuPanel->SetActive(false);
                                      SetHamburgerToggleButtons(menu, false, true);
                                  });
}

void UIManager::OpenInfoPage() {
    CloseAutoPlayPanel();
    // The menu is closed without a fade so that it does not linger over the page. The guide is
    // hidden as well, since the two pages replace each other.
    ResetHamburgerMenu();
    guidePage.panel->SetActive(false);
    infoPage.panel->SetActive(true);
    // Stops the scrolling before returning to the top; leftover momentum could carry the content
    // away from there again.
    infoPage.scroll->StopMovement();
    infoPage.scroll->Content().SetY(0);
    game->RefreshInfoPage();
    Play("popup");
}

void UIManager::OpenGuidePage() {
    CloseAutoPlayPanel();
    ResetHamburgerMenu();
    infoPage.panel->SetActive(false);
    guidePage.panel->SetActive(true);
    guidePage.scroll->StopMovement();
    guidePage.scroll->Content().SetY(0);
    Play("popup");
}

void UIManager::OpenSoundPanel() {
    CloseAutoPlayPanel();
    infoPage.panel->SetActive(false);
    guidePage.panel->SetActive(false);
    // If the panel is reopened while it shrinks, the closing tween must not finish, because its
    // completion would hide the panel.
    soundPanelTween.Kill();
    soundPanel->SetActive(true);
    // The sliders take the current volumes without notifying, so opening the panel does not run
    // the handlers that write the volumes back.
    musicSlider->SetValueWithoutNotify(game->parts.audio->MusicTargetVolume());
    sfxSlider->SetValueWithoutNotify(game->parts.audio->SfxTargetVolume());
    // Only the scale: the layout may still be moving the card into its place.
    soundPanelTween = SettleIn(*soundPanelRect, 1,
                               {.overshoot = std::max(1.0f, soundPanelOvershootScale),
                                .growSeconds = std::max(0.01f, soundPanelGrowDuration),
                                .settleSeconds = std::max(0.01f, soundPanelSettleDuration),
                                .settleEase = Ease::OutQuad})
                          .SetRealTime();
    Play("popup");
    // Runs after the panel has become active, because the blocking test reads that state. It also
    // closes the menu from which the panel was opened.
    RefreshControlsForBlockingOverlayState();
}

void UIManager::CloseSoundPanel() {
    if (!soundPanel->IsActiveSelf()) return;
    soundPanelTween.Kill();
    // The panel blocks the controls until it has shrunk away.
    soundPanelTween = Tweens::Scale(*soundPanelRect, 0.0f, std::max(0.01f, soundPanelCloseDuration))
                          .SetEase(Ease::InCubic)
                          .SetRealTime()
                          .OnComplete([this] {
                              // The panel is hidden before its scale goes back to 1, so the card
                              // does not reappear at full size. The refresh comes last: while the
                              // node is active the controls would still count as blocked.
                              soundPanel->SetActive(false);
                              soundPanelRect->SetScale(1);
                              RefreshControlsForBlockingOverlayState();
                          });
}

void UIManager::OnHomeButtonClicked() {
    ResetHamburgerMenu();
    game->parts.popupManager->ShowExitGamePopup();
}

// The host

void UIManager::SetExpandShrinkButtons(bool expanded) {
    isExpanded = expanded;
    hud.ShowFullscreen(expanded);
    hud.expandButton.SetInteractable(false);
    hud.shrinkButton.SetInteractable(false);
}

void UIManager::OnFocusChanged(std::string value) {
    ForwardFocus(value, *game->parts.audio, &*game->parts.socketManager, Slot::focusLine);
}

void UIManager::OnOrientationChanged() {
    // Updated first, since the choice of the current panel and menu below depends on it.
    isPortraitPresentationActive = orientation->CurrentMode() == OrientationMode::MobilePortrait;
    waitForAutoPlayDismissPointerRelease = false;
    // Both copies close at once, but isAutoPlayPanelOpen keeps its value. If the panel was open,
    // RefreshAll at the end slides in the new layout's copy.
    for (const Ref<Node>& panel : hud.autoPlayPanel) SetAutoPlayPanelClosedImmediately(*panel);
    CancelHamburgerMenuOpens();
    for (HamburgerMenu& menu : hamburgerMenus) SetHamburgerMenuImmediately(menu, false);
    // The open flag survives the turn, so an open menu comes back in the new layout a frame later,
    // through the same path as a press.
    if (isHamburgerMenuOpen) ScheduleHamburgerMenuOpen(CurrentHamburgerMenu());
    RefreshAll();
}

} // namespace Platform::Games::SL_VUNO
