/*
 * Connects the HUD's buttons, sliders and panels to the slot and bonus managers and keeps them in
 * step with the game's state. Start hides the panels, subscribes to SlotManager's events and calls
 * InitializeHUD, which wires the main controls. Presses go to the managers, and state changes come
 * back through the events to UpdateButtonsState, which works out the buttons afresh from flags.
 * While isVideoPlaying is set, the video layout takes the place of those rules. A separate idle
 * routine shows a hint when no spin follows for a while.
 */
#include "UIManager.h"

#include "BonusManager.h"
#include "kit/session/HostFocus.h"
#include "kit/widgets/HoldHandler.h"

namespace Platform::Games::SL_DUMO {

namespace {
// OnAutoplayStartPressed reads the count from the text before the first space, so a new choice
// must begin with its number. The order must match hud.autoplayOptions, and at() in Start throws
// if there are more options than texts.
const std::array<std::string, 9> AutoplayChoices{"Until Feature", "100 Spins", "50 Spins", "30 Spins", "15 Spins",
                                                 "10 Spins",      "5 Spins",   "3 Spins",  ""};
} // namespace

UIManager::UIManager(Hud given, SlotManager& slots, Session& session, PopupManager& popups, WinTypePopup& winType,
                     GameAudio& sound)
    : hud(std::move(given)), winTypePopup(winType), slotManager(slots), socketManager(session), popupManager(popups),
      audio(sound) {}

void UIManager::Sound(std::string_view cue) { audio->Play(cue); }

// Clears first, so that wiring a button again replaces its action and one press does not run it
// twice.
void UIManager::Wire(Button& button, std::function<void()> action) {
    button.onClick.Clear();
    button.onClick.Add(this, std::move(action));
}

void UIManager::Start() {
    hud.totalWinText->SetText("00.00");
    for (const Ref<Node>& hidden :
         {hud.featureWinPanel, hud.spinCounterPanel, hud.featurePopup, hud.osgoodStashPopup, hud.midSumAnimObj,
          hud.dissolveAnimObj, hud.autoplaySelectionPanel, hud.autoplayCounterObject, hud.infoPanel,
          hud.settingsPopupPanelBG, hud.settingsPopupPanel, hud.cooldownRing})
        Show(hidden, false);
    Show(hud.featureSpinButton, false);
    if (hud.turboFlashAlphaGroup) hud.turboFlashAlphaGroup->GetNode().SetActive(false);
    hud.normalBgAlphaGroup->alpha = 1;
    hud.freeSpinBgAlphaGroup->alpha = 0;

    slotManager->OnBalanceChanged.Add(this, &UIManager::UpdateBalanceText);
    slotManager->OnTotalBetChanged.Add(this, &UIManager::UpdateTotalBetText);
    slotManager->OnFreeSpinsChanged.Add(this, &UIManager::UpdateFreeSpinsText);
    slotManager->OnSpinStateChanged.Add(this, &UIManager::HandleSpinStateChanged);
    slotManager->OnAutoSpinStateChanged.Add(this, [this](bool) { UpdateButtonsState(); });
    slotManager->OnAutoplayCountChanged.Add(this, &UIManager::UpdateAutoplayCounter);
    slotManager->OnAutoplayStopped.Add(this, &UIManager::HandleAutoplayStopped);

    Wire(*hud.autoplayStartButton, [this] {
        Sound("normalBtn");
        OnAutoplayStartPressed();
    });
    Wire(*hud.autoplayPanelClose, [this] {
        Sound("normalBtn");
        CloseAutoplayPanel();
    });
    for (int index = 0; index < int(hud.autoplayOptions.size()); ++index) {
        Button& option = *hud.autoplayOptions[index];
        if (option.label) option.label->SetText(AutoplayChoices.at(index));
        Wire(option, [this, index] { SelectAutoplayOption(index); });
    }
    // The empty last choice stays in the list, where nobody can see or pick it.
    if (!hud.autoplayOptions.empty()) {
        Button& empty = *hud.autoplayOptions.back();
        empty.SetInteractable(false);
        empty.GetNode().SetActive(false);
    }
    Wire(*hud.infoButton, [this] {
        Sound("normalBtn");
        OpenInfoPanel();
    });
    Wire(*hud.infoBackButton, [this] {
        Sound("normalBtn");
        CloseInfoPanel();
    });
    InitializeHUD();
    // A press starts a respin only in the bonus, with its reels at rest and the bonus ready. The
    // flags are tested again here, since they may have changed after the button was last updated.
    Wire(*hud.featureSpinButton, [this] {
        if (hud.featureSpinButton->IsInteractable() && slotManager->IsBonus && !bonusManager->IsSpinning &&
            bonusManager->IsReady) {
            Sound("spinBtn");
            bonusManager->StartBonusSlot();
        }
    });
    HideAlert();
    StartIdleTimer(initialIdleTimeout);
}

// One button serves two gestures: HoldHandler tells a tap, which spins, from a hold of one second,
// which opens the autoplay panel. The button's own onClick is left empty, or a tap could be
// handled twice. A HoldHandler already on the node is reused and its handlers are cleared, so the
// two gestures are not wired double.
void UIManager::InitializeHUD() {
    Button& spin = *hud.slotStartButton;
    spin.onClick.Clear();
    HoldHandler& hold =
        spin.GetNode().Get<HoldHandler>() ? *spin.GetNode().Get<HoldHandler>() : spin.GetNode().Add<HoldHandler>(1.0f);
    hold.holdDuration = 1;
    hold.onClick.Clear();
    hold.onHold.Clear();
    hold.onClick.Add(this, [this] {
        if (!hud.slotStartButton->IsInteractable() || slotManager->IsAutoSpin || slotManager->IsFreeSpin ||
            slotManager->IsBonus)
            return;
        Sound("spinBtn");
        slotManager->StartSlots(false, false);
    });
    hold.onHold.Add(this, [this] {
        if (!hud.slotStartButton->IsInteractable() || slotManager->IsSpinning || slotManager->IsAutoSpin ||
            slotManager->IsBonus)
            return;
        Sound("normalBtn");
        OpenAutoplayPanel();
    });
    Wire(*hud.autoSpinButton, [this] {
        Sound("normalBtn");
        OpenAutoplayPanel();
    });
    Wire(*hud.autoSpinStopButton, [this] {
        Sound("normalBtn");
        slotManager->StopAutoSpin();
    });
    Wire(*hud.totalBetPlusButton, [this] {
        Sound("normalBtn");
        slotManager->ChangeBet(true);
        // A bet change counts as activity and restarts the idle wait, so the hint does not cut in
        // while the player is choosing a bet.
        ResetIdleTimer();
    });
    Wire(*hud.totalBetMinusButton, [this] {
        Sound("normalBtn");
        slotManager->ChangeBet(false);
        ResetIdleTimer();
    });
    Wire(*hud.turboButton, [this] { TurboToggle(); });
    SetTurboActiveState(slotManager->IsTurboOn);
    Wire(*hud.stopSpinButton, [this] {
        Sound("spinBtn");
        PerformStop();
    });
    Wire(*hud.gameExitButton, [this] {
        Sound("normalBtn");
        popupManager->ShowExitGamePopup();
    });
    Wire(*hud.settingsButton, [this] {
        Sound("normalBtn");
        OpenSettingsPanel();
    });
    Wire(*hud.settingsQuitButton, [this] {
        Sound("normalBtn");
        CloseSettingsPanel();
    });
    // The current volume is put in without notifying, so filling the slider does not write the
    // volume back.
    hud.musicVolumeSlider->SetValueWithoutNotify(audio->MusicVolume());
    hud.musicVolumeSlider->onValueChanged.Add(
        this, [this](float value) { audio->SetMusicVolume(std::clamp(value, 0.f, 1.f)); });
    hud.soundVolumeSlider->SetValueWithoutNotify(audio->SfxVolume());
    hud.soundVolumeSlider->onValueChanged.Add(this, [this](float value) {
        audio->SetSfxVolume(std::clamp(value, 0.f, 1.f));
        if (dialogues) dialogues->UpdateVolume(value);
    });
    UpdateButtonsState();
}

// The button rules

bool UIManager::IsFeaturePopupShown() const {
    return (hud.featurePopup && hud.featurePopup->IsActiveSelf()) ||
           (hud.osgoodStashPopup && hud.osgoodStashPopup->IsActiveSelf());
}

// Tests the modes from strongest to weakest: video, dialogue, feature popup, bonus, then the base
// game with free spins and autoplay. The first four return, so a weaker rule cannot switch a
// button back on. Call it after a change to the flags it reads, because it does not watch them
// itself.
void UIManager::UpdateButtonsState() {
    if (!slotManager) return;
    if (isVideoPlaying) return ApplyVideoPlaybackButtonStates(activeVideoScenario);
    // A dialogue only disables the spin controls and leaves their visibility alone, so the layout
    // does not jump while the character speaks.
    if (dialogues && dialogues->IsDialogueActive()) {
        for (const Ref<Button>& button : {hud.slotStartButton, hud.stopSpinButton, hud.featureSpinButton,
                                          hud.autoSpinButton, hud.autoSpinStopButton})
            Enable(button, false);
        return;
    }
    if (IsFeaturePopupShown()) {
        for (const Ref<Button>& button :
             {hud.slotStartButton, hud.turboButton, hud.autoSpinButton, hud.autoSpinStopButton, hud.featureSpinButton})
            Show(button, false);
        Show(hud.autoplayCounterObject, false);
        Enable(hud.infoButton, false);
        Enable(hud.gameExitButton, false);
        return;
    }
    const SlotManager& slots = *slotManager;
    if (slots.IsBonus) {
        for (const Ref<Button>& button :
             {hud.slotStartButton, hud.autoSpinButton, hud.autoSpinStopButton, hud.turboButton})
            Show(button, false);
        Show(hud.autoplayCounterObject, true);
        const bool spinning = bonusManager && bonusManager->IsSpinning;
        Show(hud.featureSpinButton, !spinning);
        Enable(hud.featureSpinButton,
               !spinning && slots.LinkRespinsRemaining() > 0 && bonusManager && bonusManager->IsReady);
        Show(hud.stopSpinButton, spinning);
        Enable(hud.stopSpinButton, spinning);
        // The bonus is played to its end: its way out is the back key's question alone.
        for (const Ref<Button>& button :
             {hud.infoButton, hud.gameExitButton, hud.totalBetPlusButton, hud.totalBetMinusButton})
            Enable(button, false);
        return;
    }
    const bool transitioning = slots.IsFeatureTransitioning;
    Enable(hud.infoButton, !transitioning);
    Enable(hud.gameExitButton, !transitioning);
    const bool betFree =
        !slots.IsSpinning && !slots.IsAutoSpin && !slots.IsFreeSpin && !slots.IsBonus && !transitioning;
    Enable(hud.totalBetPlusButton, betFree);
    Enable(hud.totalBetMinusButton, betFree);
    if (!slots.IsSpinning && !slots.IsAutoSpin && slots.IsFreeSpin) {
        // Between two free spins the stop button holds the spin button's place but cannot be
        // pressed.
        Show(hud.slotStartButton, false);
        Show(hud.stopSpinButton, true);
        Enable(hud.stopSpinButton, false);
        Show(hud.autoSpinStopButton, false);
        Show(hud.autoplayCounterObject, false);
    } else if (!slots.IsSpinning && !slots.IsAutoSpin) {
        Show(hud.slotStartButton, true);
        Enable(hud.slotStartButton, !transitioning);
        Show(hud.stopSpinButton, false);
        Show(hud.autoSpinStopButton, false);
        Show(hud.autoplayCounterObject, false);
        Enable(hud.turboButton, !transitioning);
        if (transitioning) SetButtonsInteractable(false);
    } else if (slots.IsAutoSpin) {
        Show(hud.slotStartButton, false);
        Show(hud.stopSpinButton, false);
        Show(hud.autoSpinStopButton, true);
        Enable(hud.autoSpinStopButton, true);
        Show(hud.autoplayCounterObject, !slots.AutoplayUntilFeature);
    } else if (slots.IsAutoplayStoppedMidSpin) {
        // Autoplay was stopped but its last spin still runs: the spin button is back, though
        // disabled until the round is over.
        Show(hud.slotStartButton, true);
        Enable(hud.slotStartButton, false);
        Show(hud.stopSpinButton, false);
        Show(hud.autoSpinStopButton, false);
        Show(hud.autoplayCounterObject, false);
    } else {
        Show(hud.slotStartButton, false);
        Show(hud.stopSpinButton, true);
        Enable(hud.stopSpinButton, !slots.StopSpinToggle);
        Show(hud.autoSpinStopButton, false);
        Show(hud.autoplayCounterObject, false);
    }
    // A transition has the last word over the branches above, some of which may have just enabled
    // a button. While the reels turn it is left out, so the stop button keeps working.
    if (transitioning && !slots.IsSpinning) {
        for (const Ref<Button>& button :
             {hud.slotStartButton, hud.autoSpinButton, hud.stopSpinButton, hud.featureSpinButton, hud.turboButton})
            Enable(button, false);
        SetButtonsInteractable(false);
    }
}

void UIManager::ApplyVideoPlaybackButtonStates(VideoScenario scenario) {
    for (const Ref<Button>& button :
         {hud.slotStartButton, hud.stopSpinButton, hud.featureSpinButton, hud.autoSpinButton, hud.autoSpinStopButton})
        Enable(button, false);
    // Scenarios are compared by enum order, so one declared at or after FreeSpinStart counts as a
    // feature video and shows the stop button, not the spin button. Keep that order when adding
    // scenarios.
    const bool feature =
        slotManager->IsFreeSpin || slotManager->IsBonus || int(scenario) >= int(VideoScenario::FreeSpinStart);
    Show(hud.stopSpinButton, feature);
    Show(hud.slotStartButton, !feature);
    for (const Ref<Button>& button :
         {hud.featureSpinButton, hud.autoSpinButton, hud.autoSpinStopButton, hud.turboButton})
        Show(button, false);
    Show(hud.autoplayCounterObject, false);
    for (const Ref<Button>& button :
         {hud.infoButton, hud.gameExitButton, hud.totalBetPlusButton, hud.totalBetMinusButton})
        Enable(button, false);
}

void UIManager::SetButtonsInteractable(bool toggle) {
    if (isVideoPlaying) return;
    const SlotManager& slots = *slotManager;
    // This value needs both the caller's wish and a base game at rest from features, while calm
    // ignores toggle. With toggle false in the base game, spin, bet and turbo are disabled outside
    // autoplay, but info and exit stay usable.
    const bool free = toggle && !(slots.IsBonus || slots.IsFeatureTransitioning || slots.IsFreeSpin);
    const bool calm = !(slots.IsBonus || slots.IsFeatureTransitioning);
    if (!slots.IsAutoSpin) Enable(hud.slotStartButton, free);
    if (!slots.IsAutoSpin && !slots.IsFreeSpin) Show(hud.autoSpinButton, free);
    if (!slots.IsAutoSpin) Enable(hud.autoSpinButton, free);
    Enable(hud.totalBetPlusButton, free && !slots.IsAutoSpin);
    Enable(hud.totalBetMinusButton, free && !slots.IsAutoSpin);
    Enable(hud.infoButton, calm);
    Enable(hud.gameExitButton, calm);
    Enable(hud.turboButton, calm && free);
}

// With active true the spin button is shown but disabled and autoplay is hidden. The bet buttons
// are shut whichever value is passed; UpdateButtonsState opens them again once the base game is at
// rest.
void UIManager::SetFreeSpinsActive(bool active) {
    if (isVideoPlaying) return;
    Show(hud.slotStartButton, active);
    Enable(hud.slotStartButton, !active);
    Show(hud.autoSpinButton, !active);
    Enable(hud.autoSpinButton, true);
    Enable(hud.totalBetPlusButton, false);
    Enable(hud.totalBetMinusButton, false);
}

void UIManager::SetAutoSpinActive(bool active) {
    if (isVideoPlaying) return;
    Show(hud.autoSpinStopButton, active);
    Enable(hud.autoSpinStopButton, active);
    Show(hud.autoSpinButton, !active);
}

void UIManager::SetNormalSpinButtonActive(bool active) {
    if (!isVideoPlaying) Show(hud.slotStartButton, active);
}

void UIManager::ShowStopButton(bool show) {
    if (isVideoPlaying) return;
    Show(hud.stopSpinButton, show);
    Enable(hud.stopSpinButton, show);
    if (show) Show(hud.slotStartButton, false);
}

// During the cooldown a ring and a disabled spin button take the place of the stop button. Ending
// it works everything out again from the flags, since the round may have moved on meanwhile.
void UIManager::ShowSpinButtonCooldown(bool cooldown) {
    if (isVideoPlaying) return;
    Show(hud.cooldownRing, cooldown);
    if (!cooldown) return UpdateButtonsState();
    Show(hud.stopSpinButton, false);
    Show(hud.slotStartButton, true);
    Enable(hud.slotStartButton, false);
}

void UIManager::UpdateFeatureButtonsState(bool isSpinning, int remaining) {
    if (isVideoPlaying) return;
    Show(hud.featureSpinButton, !isSpinning);
    Enable(hud.featureSpinButton, !isSpinning && remaining > 0 && bonusManager && bonusManager->IsReady);
    Show(hud.stopSpinButton, isSpinning);
    Enable(hud.stopSpinButton, isSpinning);
}

// The flag is set before the buttons are touched, because the other setters check it. When the
// video ends, the turbo button is shown here, as UpdateButtonsState enables it but does not make
// it visible again.
void UIManager::SetVideoPlaybackState(bool isPlaying, VideoScenario scenario) {
    isVideoPlaying = isPlaying;
    activeVideoScenario = scenario;
    if (isPlaying) return ApplyVideoPlaybackButtonStates(scenario);
    if (!slotManager->IsFreeSpin && !slotManager->IsBonus) Show(hud.turboButton, true);
    UpdateButtonsState();
}

void UIManager::TurboToggle() {
    slotManager->IsTurboOn = !slotManager->IsTurboOn;
    SetTurboActiveState(slotManager->IsTurboOn);
    Sound(slotManager->IsTurboOn ? "turboOn" : "turboOff");
    TriggerTurboFlash();
}

void UIManager::SetTurboActiveState(bool active) { Show(hud.turboOnObject, active); }

// Killing the running fade first lets a quick second press restart the flash from 0.8. The end
// handler holds a Ref and tests it, as the node may be gone when the 0.25 seconds are over.
void UIManager::TriggerTurboFlash() {
    if (!hud.turboFlashAlphaGroup) return;
    CanvasGroup& flash = *hud.turboFlashAlphaGroup;
    Kill(flash);
    flash.GetNode().SetActive(true);
    flash.alpha = 0.8f;
    Fade(flash, 0, 0.25f).OnComplete([node = Ref<Node>(flash.GetNode())] {
        if (node) node->SetActive(false);
    });
}

// Only raises a stop flag, on the bonus manager in a bonus and on the slot manager otherwise; the
// reels are not touched here. A press with no spin running does nothing, and in the base game
// neither does a second press in the same spin.
void UIManager::PerformStop() {
    if (!slotManager) return;
    if (slotManager->IsBonus) {
        if (bonusManager && bonusManager->IsSpinning) {
            bonusManager->StopSpinToggle = true;
            UpdateFeatureButtonsState(false, slotManager->LinkRespinsRemaining());
            // UpdateFeatureButtonsState may have just enabled this button, but the stopped respin
            // has not ended yet, so it is shut again.
            Enable(hud.featureSpinButton, false);
        }
        return;
    }
    if (slotManager->IsSpinning && !slotManager->StopSpinToggle) {
        slotManager->StopSpinToggle = true;
        ShowSpinButtonCooldown(true);
    }
}

void UIManager::CloseAllPanels() {
    for (const Ref<Node>& panel :
         {hud.autoplaySelectionPanel, hud.infoPanel, hud.settingsPopupPanel, hud.settingsPopupPanelBG})
        Show(panel, false);
}

void UIManager::CallOnExitFunction() { slotManager->CallCloseSocket(); }

void UIManager::OnFocusChanged(const std::string& value) {
    ForwardFocus(value, *audio, &*socketManager, "[UIManager] Focus changed: {0} (focused: {1})");
}

// Autoplay

void UIManager::OpenAutoplayPanel() {
    SelectedIndexOverride = -1;
    SelectAutoplayOption(autoplayValue);
    // SelectAutoplayOption marks the remembered choice but also sets the override, which is put
    // back to -1 here. Starting then falls back to autoplayValue until the player picks an option.
    SelectedIndexOverride = -1;
    Show(hud.autoplaySelectionPanel, true);
}

void UIManager::CloseAutoplayPanel() { Show(hud.autoplaySelectionPanel, false); }

void UIManager::SelectAutoplayOption(int index) {
    if (index < 0 || index >= int(hud.autoplayOptions.size()) || !hud.autoplayOptions[index]->IsInteractable()) return;
    SelectedIndexOverride = index;
    autoplayValue = index;
    for (int option = 0; option < int(hud.autoplayOptions.size()); ++option)
        if (Node* mark = hud.autoplayOptions[option]->GetNode().Find("Mark")) mark->SetActive(option == index);
}

// Takes the number before the first space: "50 Spins" gives "50" and starts 50 spins. Until
// Feature passes -1 with the flag set, and a text that yields no number leaves the count at 100.
void UIManager::OnAutoplayStartPressed() {
    const int index = SelectedIndexOverride != -1 ? SelectedIndexOverride : autoplayValue;
    const std::string& text = AutoplayChoices.at(std::clamp(index, 0, int(AutoplayChoices.size()) - 1));
    int count = 100;
    bool untilFeature = false;
    if (ToLower(text) == "until feature") {
        count = -1;
        untilFeature = true;
    } else if (const std::optional<int> parsed = Json(text.substr(0, text.find(' '))).ToInt()) {
        count = *parsed;
    }
    CloseAutoplayPanel();
    slotManager->StartAutoplay(count, untilFeature);
}

void UIManager::UpdateAutoplayCounter(int count, bool untilFeature) {
    if (untilFeature) return Show(hud.autoplayCounterObject, false);
    Show(hud.autoplayCounterObject, true);
    hud.autoplayCounterText->SetText(std::to_string(count));
}

void UIManager::HandleAutoplayStopped() {
    Show(hud.autoplayCounterObject, false);
    UpdateButtonsState();
}

// Carries the idle hint through a spin. If the hint was up at the start, the alert changes to the
// stop message and wasIdleAlertActiveForSpin remembers it; at the end the alert goes and the
// subsequent wait begins. Without a hint the win display is shown, and the end of the spin starts
// the same wait.
void UIManager::HandleSpinStateChanged(bool isSpinning) {
    UpdateButtonsState();
    if (isSpinning) {
        idleCheck.Stop();
        if (isIdleAlertActive || wasIdleAlertActiveForSpin) {
            isIdleAlertActive = false;
            wasIdleAlertActiveForSpin = true;
            ShowAlert(stopSpinAlertMessage);
        } else {
            HideAlert();
        }
        return;
    }
    if (wasIdleAlertActiveForSpin) {
        wasIdleAlertActiveForSpin = false;
        HideAlert();
        StartIdleTimer(subsequentIdleTimeout);
    } else if (!isIdleAlertActive) {
        HideAlert();
        StartIdleTimer(subsequentIdleTimeout);
    }
}

// The idle hint

void UIManager::ShowAlert(const std::string& text) {
    Show(hud.winObject, false);
    hud.alertText->SetText(text);
    hud.alertText->GetNode().SetActive(true);
}

void UIManager::HideAlert() {
    hud.alertText->GetNode().SetActive(false);
    Show(hud.winObject, true);
}

// The old routine is stopped first, or two waits would run and the earlier one could show the hint
// too soon. The timeout is stored so that ResetIdleTimer can start over with the same length.
void UIManager::StartIdleTimer(float timeout) {
    idleCheck.Stop();
    currentIdleTimeout = timeout;
    idleCheck = StartRoutine(IdleCheck());
}

void UIManager::ResetIdleTimer() {
    if (!slotManager->IsSpinning) StartIdleTimer(currentIdleTimeout);
}

Routine UIManager::IdleCheck() {
    co_await Wait(currentIdleTimeout);
    // Tested after the wait, since a spin, autoplay or the bonus may have begun meanwhile. The
    // routine then ends without a retry; the end of a spin or a bet change starts the next wait.
    if (slotManager->IsSpinning || slotManager->IsAutoSpin || slotManager->IsBonus) co_return;
    isIdleAlertActive = true;
    ShowAlert(startSpinAlertMessage);
}

// The paytable and the settings

void UIManager::InitialiseUIData(const PaylineData&) { UpdateInfoMultiplierTexts(); }

void UIManager::UpdateInfoMultiplierTexts() {
    if (!slotManager) return;
    const double lineBet = slotManager->LineBet();
    for (const auto& [symbolId, label] : hud.symbolTextMaps) {
        const ServerSymbolInfo* info = slotManager->GetSymbolInfo(symbolId);
        if (!label) continue;
        // A symbol that the init does not pay for five, four and three shows nothing, rather than the pays of an
        // earlier init or bet.
        if (!info || info->multiplier.size() < 3) {
            label->SetText("");
            continue;
        }
        // The multipliers run from five of a kind down to three: a line bet of 0.5 with {100, 20,
        // 5} gives 50, 10 and 2.5 before formatting.
        label->SetText(fmt::format("5x {}\n4x {}\n3x {}", FormatStaticValue(lineBet * info->multiplier[0]),
                                   FormatStaticValue(lineBet * info->multiplier[1]),
                                   FormatStaticValue(lineBet * info->multiplier[2])));
    }
}

void UIManager::OpenInfoPanel() {
    Show(hud.infoPanel, true);
    UpdateInfoMultiplierTexts();
}

void UIManager::CloseInfoPanel() { Show(hud.infoPanel, false); }

void UIManager::OpenSettingsPanel() {
    Show(hud.settingsPopupPanelBG, true);
    Node& panel = *hud.settingsPopupPanel;
    panel.SetActive(true);
    // A tween still running on the panel would fight the new one, so it is killed before the scale
    // is set to 0. The growth runs in real time, so a slowed or paused game clock does not hold it
    // up.
    Kill(panel);
    panel.SetScale(0);
    Scale(panel, 1, 0.3f).SetEase(Ease::OutBack).SetRealTime();
}

void UIManager::CloseSettingsPanel() {
    Node& panel = *hud.settingsPopupPanel;
    Kill(panel);
    // The panel swells to 1.1, shrinks to 0 and only then is hidden with its background, so the
    // closing can be seen. Its scale then returns to 1, so the hidden panel is not left at size 0.
    Sequence(&panel)
        .Append(Scale(panel, 1.1f, 0.1f))
        .Append(Scale(panel, 0, 0.2f).SetEase(Ease::InBack))
        .SetRealTime()
        .OnComplete([this] {
            hud.settingsPopupPanel->SetActive(false);
            hud.settingsPopupPanel->SetScale(1);
            Show(hud.settingsPopupPanelBG, false);
        });
}

} // namespace Platform::Games::SL_DUMO
