/*
 * Runs the slot game's panels, sound and bet controls, autoplay choice and celebration animations.
 * Awake binds the controls once; a click then either changes a panel here or leaves as an event,
 * and the resulting balance, bet and ante come back through UpdateHUD. OpenModal and CloseModal
 * share currentOpenPanel, so opening one panel closes the one before it, and closing also stops
 * the dismiss timer. The celebrations keep a fixed order: reset the old tweens, open the panel,
 * animate, then start the timer.
 */
#include "UIManager.h"

#include "../AudioManager.h"
#include "../SocketIOManager.h"
#include "core/api/GameLauncherManager.h"

namespace Platform::Games::SL_TOKRA {
namespace {

// The host's messages reach the interface manager by name.
const auto info = Reflect<UIManager>("Platform.Games.SL_TOKRA", "UIManager")
                      .Method("OnFocusChanged", &UIManager::OnFocusChanged)
                      .Method("OpenQuitPopup", &UIManager::OpenQuitPopup)
                      .Method("CloseQuitPopup", &UIManager::CloseQuitPopup)
                      .Method("OnFullscreenChanged", &UIManager::OnFullscreenChanged);

// Wait30 and Wait35 are the display times in seconds that StartAutoDismiss snaps a near match to.
constexpr float Wait30 = 3;
constexpr float Wait35 = 3.5f;
// At or below this slider value the sound counts as muted, and the value is not remembered as a
// level to return to.
constexpr float quietVolume = 0.001f;

// A missing button is skipped, so a scene may leave out a control without breaking the bindings
// that follow it.
void BindClick(const Ref<Button>& button, Owner owner, std::function<void()> handler) {
    if (button && handler) button->onClick.Add(std::move(owner), std::move(handler));
}

} // namespace

UIManager::UIManager(MainView& view, PopupManager& popups, PanelParts chosen)
    : mainView(view), popupManager(popups), parts(std::move(chosen)) {}

// Binding comes first because it also restores the saved toggles, volume and slider ranges. The
// panels are then hidden whatever state the scene left them in, and the two full-screen buttons
// are made inert because they only show the host's state.
void UIManager::Awake() {
    RegisterButtonCallbacks();
    CloseAllModalsImmediate();
    SetExpandShrinkButtons(false);
    for (const Ref<Button>& button : {parts.fullScreenButton, parts.shrinkButton})
        if (button) button->SetInteractable(false);
}

void UIManager::OnEnable() { RegisterFullscreenListener(); }

// The timer and the tweens would otherwise go on working on a disabled interface, and some of the
// celebration tweens loop without end. The slider tween is killed separately because the
// celebration reset does not cover it.
void UIManager::OnDisable() {
    UnregisterFullscreenListener();
    StopAutoDismiss();
    ResetCelebrationPanelStates();
    if (parts.anteBetSlider) Tweens::Kill(parts.anteBetSlider->GetNode());
}

void UIManager::OnDestroy() { UnregisterFullscreenListener(); }

// Dropping the old subscription first keeps a repeated call from leaving two listeners. The last
// line reads the present state, since a change made before subscribing raised nothing here.
void UIManager::RegisterFullscreenListener() {
    UnregisterFullscreenListener();
    fullscreenListener = Platform::Api::GameLauncherManager::OnFullscreenStateChanged.Add(
        this, [this](bool fullscreen) { OnFullscreenChanged(fullscreen ? "1" : "0"); });
    OnFullscreenChanged(Screen::IsFullscreen() ? "1" : "0");
}

// The handle is swapped for None as it is handed over, so the second call, from OnDestroy after
// OnDisable, returns at once instead of removing the same listener twice.
void UIManager::UnregisterFullscreenListener() {
    if (fullscreenListener == Subscription::None) return;
    Platform::Api::GameLauncherManager::OnFullscreenStateChanged.Remove(
        std::exchange(fullscreenListener, Subscription::None));
}

// A value other than "1", including an empty one, counts as not full screen.
void UIManager::OnFullscreenChanged(std::string value) { SetExpandShrinkButtons(value == "1"); }

// Exactly one of the two buttons shows: the shrink button while expanded, the full-screen button
// otherwise.
void UIManager::SetExpandShrinkButtons(bool expanded) {
    if (parts.fullScreenButton) parts.fullScreenButton->GetNode().SetActive(!expanded);
    if (parts.shrinkButton) parts.shrinkButton->GetNode().SetActive(expanded);
}

void UIManager::Update() {
    if (Input::WasKeyPressed(Key::Escape) && currentOpenPanel) CloseCurrentPanel();
}

// Ties a toggle to a stored 0 or 1. The fallback applies when the key has no stored value, and a
// null event means that the choice is saved without telling a listener.
void UIManager::BindToggle(const Ref<Toggle>& toggle, std::string_view key, int fallback, Event<bool>* raised) {
    if (!toggle) return;
    // Restoring must not notify, or starting the game would look like a change made by the player.
    toggle->SetOnWithoutNotify(Preferences::GetInt(key, fallback) == 1);
    // The key is copied into a string because the handler outlives this call, while a string_view
    // owns no text. The event pointer refers to a member of this object, so it stays valid as long
    // as the object does.
    toggle->onValueChanged.Add(this, [key = std::string(key), raised](bool on) {
        Preferences::SetInt(key, on ? 1 : 0);
        // A choice is kept even when the game does not end in order.
        Preferences::Save();
        if (raised) raised->Raise(on);
    });
}

// Must run once per instance: a second run would add every handler again, and one click would then
// act twice.
void UIManager::RegisterButtonCallbacks() {
    MainView& view = *mainView;
    BindClick(parts.buttonOpenGameRules, this, [this] { OpenGameRules(); });
    BindClick(parts.buttonCloseGameRules, this, [this] { CloseCurrentPanel(); });
    BindClick(parts.buttonGreenCloseGameRules, this, [this] { CloseCurrentPanel(); });
    BindClick(parts.buttonNextRulesPage, this, [this] { ChangeRulesPage(+1); });
    BindClick(parts.buttonPrevRulesPage, this, [this] { ChangeRulesPage(-1); });
    BindClick(parts.buttonOpenSettings, this, [this] { OpenSystemSettings(); });
    BindClick(parts.buttonCloseSettings, this, [this] { CloseCurrentPanel(); });
    // The switches carry the settings of this table, whatever their fields are called.
    BindToggle(parts.toggleQuickSpin, "settings_battery_saver", 0, &OnBatterySaverChanged);
    BindToggle(parts.toggleBatterySaver, "settings_ambient_music", 1, &OnAmbientMusicChanged);
    BindToggle(parts.toggleAmbientMusic, "settings_sound_fx", 1, &OnSoundFxChanged);
    BindToggle(parts.toggleSoundFx, "settings_intro_screen", 1, &OnIntroScreenChanged);
    BindToggle(parts.toggleIntroScreen, "settings_slots_promotions", 1, nullptr);

    BindClick(parts.buttonOpenSound, this, [this] { ToggleSoundSettings(); });
    // A stored volume that is practically silent is replaced by 0.5, so the slider does not start
    // at zero and lastNonZeroVolume begins with an audible level.
    float volume = Preferences::GetFloat("settings_master_volume", 0.5f);
    if (volume <= quietVolume) volume = 0.5f;
    lastNonZeroVolume = volume;
    // The value is placed without notifying and before the handler is added; otherwise
    // HandleVolume would run during setup and overwrite the mute state, which is read a few lines
    // below.
    parts.masterVolumeSlider->SetValueWithoutNotify(volume);
    parts.masterVolumeSlider->onValueChanged.Add(this, &UIManager::HandleVolume);
    BindClick(parts.buttonSoundMute, this, [this] { HandleMute(); });
    isSoundMuted = Preferences::GetInt("settings_sound_muted", 0) == 1;
    UpdateSoundUI(volume, isSoundMuted);

    // The bet in force becomes the original one before the panel closes, so CloseModal finds no
    // difference and does not undo it. Opened at 2.00 and raised to 2.40, the buy goes ahead at
    // 2.40; without this line closing would ask for 2.00 again.
    BindClick(parts.buttonConfirmBuyFeature, this, [this] {
        originalBuyFeatureBet = currentBetAmount;
        CloseCurrentPanel();
        OnBuyFeatureConfirmed.Raise();
    });
    // Cancelling leaves originalBuyFeatureBet alone, so CloseModal restores the bet if it was
    // changed in the panel.
    BindClick(parts.buttonCancelBuyFeature, this, [this] { CloseCurrentPanel(); });
    BindClick(parts.buttonOpenBetAdjustment, this, [this] { OpenBetAdjustmentModal(); });
    BindClick(parts.buttonCloseBetAdjustment, this, [this] { CloseCurrentPanel(); });
    // The last indices, 9 for the ten levels and 18 for the nineteen coins, are copied into the
    // handlers below. The ladders must therefore keep their size after this point.
    const int lastLevel = int(betLevels.size()) - 1;
    const int lastCoin = int(coinValues.size()) - 1;
    BindClick(parts.buttonIncreaseBetLevel, this,
              [this, lastLevel] { StepIndex(currentBetLevelIndex, lastLevel, +1); });
    BindClick(parts.buttonDecreaseBetLevel, this,
              [this, lastLevel] { StepIndex(currentBetLevelIndex, lastLevel, -1); });
    BindClick(parts.buttonIncreaseCoinValue, this,
              [this, lastCoin] { StepIndex(currentCoinValueIndex, lastCoin, +1); });
    BindClick(parts.buttonDecreaseCoinValue, this,
              [this, lastCoin] { StepIndex(currentCoinValueIndex, lastCoin, -1); });
    // The total steps do not touch the ladders here. They only ask for a change, and the panel
    // moves when the new bet arrives through UpdateHUD.
    const auto up = [this] { OnBetIncreaseClicked.Raise(); };
    const auto down = [this] { OnBetDecreaseClicked.Raise(); };
    BindClick(parts.buttonIncreaseTotalBet, this, up);
    BindClick(parts.buttonDecreaseTotalBet, this, down);
    // Goes to the top of both ladders, 10 x 1.50 x 20 = 300. Listeners get the amount through
    // OnBetAmountSelected first and the bet-max event after it.
    BindClick(parts.buttonBetMax, this, [this, lastLevel, lastCoin] {
        currentBetLevelIndex = lastLevel;
        currentCoinValueIndex = lastCoin;
        ApplyBetAdjustment();
        OnBetMaxClicked.Raise();
    });
    BindClick(parts.buttonSystemSettingIncreaseBet, this, up);
    BindClick(parts.buttonSystemSettingDecreaseBet, this, down);
    BindClick(parts.buyFeatureBetPlusBtn, this, up);
    BindClick(parts.buyFeatureBetMinusBtn, this, down);
    // One button serves both ways: while autoplay runs it asks to stop, and otherwise it opens the
    // panel.
    BindClick(parts.buttonOpenAutoplay, this, [this] {
        if (isAutoplaying) OnAutoplayStopped.Raise();
        else OpenAutoplayModal();
    });
    BindClick(parts.buttonCloseAutoplay, this, [this] { CloseCurrentPanel(); });
    // The slider carries an index into autoplaySpinOptions, not a number of rounds.
    parts.autoplaySpinsSlider->onValueChanged.Add(this, [this](float value) { UpdateAutoplaySpinsText(int(value)); });
    BindClick(parts.buttonStartAutoplay, this, [this] { StartAutoplay(); });
    BindToggle(parts.toggleTurboSpin, "settings_turbo_spin", 0, nullptr);
    BindToggle(parts.toggleQuickSpinAutoplay, "settings_quick_spin", 0, &OnQuickSpinChanged);
    BindToggle(parts.toggleSkipScreens, "settings_skip_screens", 0, nullptr);

    view.OnSpinClicked.Add(this, [this] { OnSpinClicked.Raise(); });
    view.OnStopClicked.Add(this, [this] { OnStopClicked.Raise(); });
    view.OnAutoplayStopClicked.Add(this, [this] { OnAutoplayStopped.Raise(); });
    view.OnSpinStopped.Add(this, [this] { OnSpinStopped.Raise(); });
    // Bottom bar bet taps take a detour through HandleBottomBarBet, which may open the panel
    // instead of passing the tap on.
    view.OnBetIncreaseClicked.Add(this, [this] { HandleBottomBarBet(true); });
    view.OnBetDecreaseClicked.Add(this, [this] { HandleBottomBarBet(false); });
    view.OnAnteBetToggled.Add(this, [this] { OnAnteBetToggled.Raise(); });
    view.OnBuyBonusClicked.Add(this, [this] { OnBuyFeatureRequested.Raise(); });
    // A tap anywhere on a celebration closes it.
    for (const Ref<Node>& panel : {parts.winCelebrationPanel, parts.freeSpinsIntroPanel, parts.freeSpinsOutroPanel})
        if (Button* button = panel ? panel->Get<Button>() : nullptr)
            button->onClick.Add(this, [this] { CloseCurrentPanel(); });
    BindClick(parts.homeButton, this, [this] {
        WithAudio([](AudioManager& audio) { audio.PlayButton(); });
        popupManager->ShowExitGamePopup();
    });
    BindClick(parts.anteBetButton, this, [this] { OnAnteBetToggled.Raise(); });

    // Eight options give a range of 0 to 7, so the ends of the slider match the first and last
    // option.
    parts.autoplaySpinsSlider->SetRange(0, float(autoplaySpinOptions.size() - 1), true);
    if (parts.anteBetSlider) parts.anteBetSlider->SetRange(0, 1);
    // Placed without animation, so the slider does not slide when the game appears.
    UpdateAnteBetSliderVisuals(isAnteBet, false);
    UpdateSettingsBetText(currentBetAmount);
}

// Panels open one at a time

void UIManager::OpenModal(const Ref<Node>& panel) {
    if (!panel) return;
    // The old panel is closed before the new one is recorded, because CloseModal clears
    // currentOpenPanel. Opening the panel that is already open skips this and leaves its timer
    // running.
    if (currentOpenPanel && currentOpenPanel != panel) CloseModal(currentOpenPanel);
    currentOpenPanel = panel;
    panel->SetActive(true);
}

// Does the full work of leaving a panel: ends celebration tweens and sound, returns the bottom bar
// from its buy state, hides the panel, stops the timer and finally gives back the bet.
void UIManager::CloseModal(const Ref<Node>& panel) {
    if (!panel) return;
    const bool celebration =
        panel == parts.winCelebrationPanel || panel == parts.freeSpinsOutroPanel || panel == parts.freeSpinsIntroPanel;
    if (celebration) {
        ResetCelebrationPanelStates();
        WithAudio([](AudioManager& audio) { audio.StopWinTypePopupOpen(); });
    }
    // The test is stored now because CloseCurrentPanel passes currentOpenPanel itself by
    // reference. Once that is set to null below, panel is empty too, and comparing it again would
    // no longer recognise the buy panel.
    const bool buyPanel = panel == parts.buyFeatureConfirmPanel;
    if (buyPanel) mainView->SetIdleBottomBarState();
    panel->SetActive(false);
    StopAutoDismiss();
    if (currentOpenPanel == panel) currentOpenPanel = nullptr;
    // Leaving the buy panel gives back the bet that it opened with.
    if (buyPanel && std::abs(currentBetAmount - originalBuyFeatureBet) > 1e-9)
        OnBetAmountSelected.Raise(originalBuyFeatureBet);
}

void UIManager::CloseCurrentPanel() {
    if (currentOpenPanel) CloseModal(currentOpenPanel);
}

// Hides the panels directly instead of through CloseModal, so no bet event is raised and the
// bottom bar is not touched.
void UIManager::CloseAllModalsImmediate() {
    currentOpenPanel = nullptr;
    ResetCelebrationPanelStates();
    WithAudio([](AudioManager& audio) { audio.StopWinTypePopupOpen(); });
    for (const Ref<Node>& panel : {parts.gameRulesPanel, parts.systemSettingsPanel, parts.soundSettingsPanel,
                                   parts.buyFeatureConfirmPanel, parts.betAdjustmentPanel, parts.autoplayPanel,
                                   parts.freeSpinsIntroPanel, parts.freeSpinsOutroPanel, parts.winCelebrationPanel})
        if (panel) panel->SetActive(false);
}

// Replaces the running timer, so one panel at a time is waiting to close itself.
void UIManager::StartAutoDismiss(const Ref<Node>& panel, float seconds) {
    StopAutoDismiss();
    // A time within 0.01 of a constant becomes that constant: 3.505 waits 3.5 seconds, while 2
    // stays 2.
    const float wait = std::abs(seconds - Wait30) < 0.01f   ? Wait30
                       : std::abs(seconds - Wait35) < 0.01f ? Wait35
                                                            : seconds;
    autoDismissRoutine = StartRoutine([this, panel, wait]() -> Routine {
        co_await Wait(wait);
        // The handle is cleared before CloseModal, which calls StopAutoDismiss; otherwise the
        // routine would stop itself while still running.
        autoDismissRoutine = {};
        // The panel may have been hidden during the wait, and then there is nothing to close.
        if (panel && panel->IsActiveSelf()) CloseModal(panel);
    });
}

// Sound

void UIManager::HandleVolume(float volume) {
    // Dragging to zero leaves the last audible level in place, which is what HandleMute returns
    // to.
    if (volume > quietVolume) lastNonZeroVolume = volume;
    WithAudio([volume](AudioManager& audio) { audio.SetMasterVolume(volume); });
    // The slider also drives the mute state: dragging to the bottom mutes, and dragging up again
    // unmutes without a press of the mute button.
    SetAudioMute(volume <= quietVolume);
}

void UIManager::HandleMute() {
    if (!parts.masterVolumeSlider) return;
    // The wish is stored before the slider moves. Setting the slider can run HandleVolume, which
    // clears isSoundMuted, and reading the field afterwards would turn this unmute back into a
    // mute.
    const bool unmuting = isSoundMuted;
    // Unmuting with the slider at the bottom would still be silent, so it first goes back to the
    // last audible level, for example 0.6.
    if (unmuting && parts.masterVolumeSlider->Value() <= quietVolume)
        parts.masterVolumeSlider->SetValue(lastNonZeroVolume > quietVolume ? lastNonZeroVolume : 0.5f);
    SetAudioMute(!unmuting);
}

// Common end of the slider and button paths. The master volume is applied before the mute is
// lifted, so sound does not come back at an older level; while muting, the volume is left as it
// is.
void UIManager::SetAudioMute(bool mute) {
    isSoundMuted = mute;
    const float volume = parts.masterVolumeSlider->Value();
    WithAudio([mute, volume](AudioManager& audio) {
        if (!mute) audio.SetMasterVolume(volume);
        audio.SetMuteAll(mute);
    });
    UpdateSoundUI(volume, mute);
}

void UIManager::UpdateSoundUI(float volume, bool muted) {
    // A volume of 0.5 shows as "50". The figure follows the slider even while muted, and the icons
    // and red fill alone tell that state.
    if (parts.soundVolumeText) parts.soundVolumeText->SetText(fmt::format("{:.0f}", std::nearbyint(volume * 100)));
    if (parts.buttonOpenSound && parts.buttonOpenSound->icon)
        parts.buttonOpenSound->icon->SetSprite(muted ? "icon/volume-x" : "icon/volume-2");
    if (parts.buttonSoundMute && parts.buttonSoundMute->icon)
        parts.buttonSoundMute->icon->SetSprite(muted ? "icon/volume-x" : "icon/volume-2");
    if (parts.soundFillImage)
        parts.soundFillImage->SetColor(muted ? Color(0.95f, 0.15f, 0.15f, 1) : Color(0.1f, 0.85f, 0.3f, 1));
    // The handle has no picture of either state, so it keeps its look.
}

void UIManager::ToggleSoundSettings() {
    if (parts.soundSettingsPanel->IsActiveSelf()) return CloseCurrentPanel();
    // The controls are refreshed before the panel shows, so it does not open with old values.
    UpdateSoundUI(parts.masterVolumeSlider->Value(), isSoundMuted);
    OpenModal(parts.soundSettingsPanel);
}

// The HUD

void UIManager::UpdateHUD(double balance, double bet, bool anteOn, bool spinning) {
    currentBetAmount = bet;
    if (parts.buyFeatureButtonCostText)
        parts.buyFeatureButtonCostText->SetText(SpriteTextUtility::FormatWithSpriteAsset(
            buyFeatureCostMultiplier * bet, parts.buyFeatureButtonCostText.Get(), false, false));
    // Must come before the bet text, because it stores isAnteBet and UpdateSettingsBetText reads
    // that field to decide whether to apply the ante multiplier.
    UpdateAnteBetSliderVisuals(anteOn, true);
    UpdateSettingsBetText(bet);
    // A hidden bet panel needs no update, since opening it matches the ladders to the current bet.
    if (parts.betAdjustmentPanel && parts.betAdjustmentPanel->IsActiveSelf()) FollowBetInPanel(bet);
    mainView->SetBalance(balance);
    const double ante = anteBetMultiplier * bet;
    // The first value is what a spin costs now, the second what it costs with the ante. With a
    // multiplier of 1.25 and a bet of 2, that is 2 and 2.5 when off, 2.5 and 2.5 when on.
    mainView->SetBet(anteOn ? ante : bet, ante);
    // An update of the HUD also clears the win shown, so a win has to be set after this call to
    // stay visible.
    mainView->SetWin(0);
    mainView->SetSpinButtonInteractable(!spinning);
}

// Stores the factors without redrawing; the texts pick them up at the next update. Until the first
// call both are 0, and the ante and buy costs come out as 0.
void UIManager::SetFeatureMultipliers(float anteMultiplier, float buyFeatureMultiplier) {
    anteBetMultiplier = anteMultiplier;
    buyFeatureCostMultiplier = buyFeatureMultiplier;
}

void UIManager::OnFocusChanged(std::string value) {
    // Without a live session the focus message is dropped.
    if (SocketIOManager* session = SocketIOManager::Instance()) session->HandleFocusChange(value == "1");
}

void UIManager::OpenQuitPopup() { popupManager->ShowExitGamePopup(); }

void UIManager::CloseQuitPopup() {
    // Closing goes through the popup's own "no" handler, and only while the popup shows, so a
    // stray message from the host does nothing.
    if (popupManager->exitGamePopup && popupManager->exitGamePopup->IsActiveSelf()) popupManager->OnExitGameNoClicked();
}

// Rules and paytable

void UIManager::UpdateBetLimits(double minimum, double maximum) {
    if (parts.minBetText) parts.minBetText->SetText(FormatFixed(minimum, 2));
    if (parts.maxBetText) parts.maxBetText->SetText(FormatFixed(maximum, 2));
}

// The rules open on their first page, with the paytable worked out for the bet in force.
void UIManager::OpenGameRules() {
    currentRulesPageIndex = 0;
    UpdateRulesPageDisplay();
    UpdatePaytableDisplay(currentBetAmount);
    OpenModal(parts.gameRulesPanel);
}

void UIManager::UpdateRulesPageDisplay() {
    for (int index = 0; index < std::ssize(parts.rulesPageObjects); ++index)
        if (const Ref<Node>& page = parts.rulesPageObjects[std::size_t(index)])
            page->SetActive(index == currentRulesPageIndex);
}

void UIManager::ChangeRulesPage(int step) {
    const int count = int(parts.rulesPageObjects.size());
    if (count == 0) return;
    // Adding count keeps the remainder from going negative. With four pages, stepping back from
    // page 0 gives (0 - 1 + 4) % 4 = 3, and stepping on from page 3 gives 0.
    currentRulesPageIndex = (currentRulesPageIndex + step + count) % count;
    UpdateRulesPageDisplay();
}

void UIManager::UpdatePaytableDisplay(double bet) {
    // A bet of zero or less would make a table of zeros, so 0.2 stands in, and it becomes the
    // current bet as well.
    if (bet <= 0) bet = 0.2;
    currentBetAmount = bet;
    for (const PaytableSymbolEntry& entry : parts.paytableSymbols) {
        const auto found = paytable.find(entry.symbol);
        // A symbol without an entry in the paytable is still written, from a default PayTiers, so
        // its labels do not keep amounts for an earlier bet.
        const PayTiers tiers = found != paytable.end() ? found->second : PayTiers{};
        const bool scatter = entry.symbol == SymbolType::Lollipop;
        const auto write = [bet](const Ref<Label>& text, const char* label, float multiplier) {
            if (text) text->SetText(fmt::format("{}  {}", label, FormatFixed(bet * multiplier, 2)));
        };
        // The labels run from the largest group down while the tiers run from the smallest up, so
        // the first label takes tiers[2]. At a bet of 2, a multiplier of 2.5 reads "5.00".
        write(entry.textTier1, scatter ? "6+" : "12+", tiers[2]);
        write(entry.textTier2, scatter ? "5" : "10 -11", tiers[1]);
        write(entry.textTier3, scatter ? "4" : "8-9", tiers[0]);
    }
}

void UIManager::OpenSystemSettings() {
    UpdateSettingsBetText(currentBetAmount);
    OpenModal(parts.systemSettingsPanel);
}

void UIManager::UpdateSettingsBetText(double bet) {
    // The bet is held in single precision, so an amount within a thousandth of a whole number shows as whole.
    const std::string text = SpriteTextUtility::NumberText(isAnteBet ? anteBetMultiplier * bet : bet, false);
    if (parts.settingsBetAmountText) parts.settingsBetAmountText->SetText(text);
    if (parts.buyFeatureBetDisplayText) parts.buyFeatureBetDisplayText->SetText(text);
    // The cost is written only while the confirm panel is active, and it is taken from the base
    // bet whether the ante is on or not.
    if (parts.buyFeatureConfirmPanel && parts.buyFeatureConfirmPanel->IsActiveSelf() && parts.buyFeatureCostText)
        parts.buyFeatureCostText->SetText(SpriteTextUtility::FormatWithSpriteAsset(
            buyFeatureCostMultiplier * bet, parts.buyFeatureCostText.Get(), false, false));
}

// Stores the ante state even when there is no slider, since the bet texts depend on it.
void UIManager::UpdateAnteBetSliderVisuals(bool on, bool animate) {
    isAnteBet = on;
    if (!parts.anteBetSlider) return;
    Slider& slider = *parts.anteBetSlider;
    // An earlier slide must end first, or two tweens would pull the slider towards different
    // targets.
    Tweens::Kill(slider.GetNode());
    const float target = on ? 1.0f : 0.0f;
    // A slider already at its target is set directly, so HUD updates that change nothing start no
    // tween. The value is moved without notifying, as it shows a state and does not request one.
    if (animate && std::abs(slider.Value() - target) > 0.01f)
        Tweens::Number(slider.GetNode(), slider.Value(), target, 0.2f, [slider = Ref(&slider)](double value) {
            slider->SetValueWithoutNotify(float(value));
        }).SetEase(Ease::OutQuad);
    else slider.SetValueWithoutNotify(target);
    if (parts.anteBetHandleImage) parts.anteBetHandleImage->SetSprite(on ? "ante-on" : "ante-off");
}

// The bet panel: a level times a coin times 20

void UIManager::OpenBetAdjustmentModal() {
    UpdateBetAdjustmentDisplay(currentBetAmount, isAnteBet);
    OpenModal(parts.betAdjustmentPanel);
}

void UIManager::UpdateBetAdjustmentDisplay(double baseBet, bool anteOn) {
    isAnteBet = anteOn;
    if (parts.betMultiplierHeadingText)
        parts.betMultiplierHeadingText->SetText(anteOn ? "BET MULTIPLIER 25x" : "BET MULTIPLIER 20x");
    // The indices must be matched before the texts are written, since the level and coin labels
    // are read from them.
    SyncIndicesFromBet(baseBet);
    RefreshBetAdjustmentTexts(baseBet);
}

// Finds the first level and coin whose product is a twentieth of the bet, trying low levels first.
// A bet of 2.00 looks for 0.10 and stops at level 1 with coin 0.10. If no pair fits, the indices
// stay as they were.
void UIManager::SyncIndicesFromBet(double baseBet) {
    const double target = baseBet / 20;
    for (int level = 0; level < std::ssize(betLevels); ++level)
        for (int coin = 0; coin < std::ssize(coinValues); ++coin)
            if (std::abs(betLevels[std::size_t(level)] * coinValues[std::size_t(coin)] - target) < 0.001) {
                currentBetLevelIndex = level;
                currentCoinValueIndex = coin;
                return;
            }
}

void UIManager::RefreshBetAdjustmentTexts(double baseBet) {
    if (parts.betCoinsText) parts.betCoinsText->SetText(std::to_string(betLevels[std::size_t(currentBetLevelIndex)]));
    if (parts.coinValueText)
        parts.coinValueText->SetText(FormatFixed(coinValues[std::size_t(currentCoinValueIndex)], 2));
    // The total comes from the bet passed in, not from the ladders, and includes the ante when
    // that is on.
    if (parts.totalBetAmountText)
        parts.totalBetAmountText->SetText(FormatFixed(isAnteBet ? anteBetMultiplier * baseBet : baseBet, 2));
    UpdateSettingsBetText(baseBet);
}

void UIManager::StepIndex(int& index, int highest, int step) {
    const int next = std::clamp(index + step, 0, highest);
    // At either end of a ladder the index does not move, and no bet event is raised.
    if (next == index) return;
    index = next;
    ApplyBetAdjustment();
}

// Level times coin times 20, rounded to whole cents so that binary fractions do not travel on in
// the bet: level 3 with coin 0.07 gives 4.20.
double UIManager::PanelBet() const {
    const double raw =
        double(betLevels[std::size_t(currentBetLevelIndex)]) * coinValues[std::size_t(currentCoinValueIndex)] * 20;
    return std::nearbyint(raw * 100) / 100;
}

// A bet set from outside the level and coin ladders (the total steps) moves them to it; the level and coin that
// already make the bet are kept, so that a level step never shows as a different pair of the same product.
void UIManager::FollowBetInPanel(double baseBet) {
    // Level 2 with coin 0.05 makes 2.00, but a fresh search would pick level 1 with coin 0.10.
    // Searching only when the bet differs by half a cent or more keeps the player's pair.
    if (std::abs(PanelBet() - baseBet) >= 0.005) SyncIndicesFromBet(baseBet);
    RefreshBetAdjustmentTexts(baseBet);
}

// Shows the new total at once and then asks for it. currentBetAmount is not changed here; it
// follows when UpdateHUD brings the bet back.
void UIManager::ApplyBetAdjustment() {
    const double total = PanelBet();
    RefreshBetAdjustmentTexts(total);
    OnBetAmountSelected.Raise(total);
}

void UIManager::HandleBottomBarBet(bool up) {
    // The first tap only opens the panel.
    if (!parts.betAdjustmentPanel->IsActiveSelf()) return OpenBetAdjustmentModal();
    if (up) OnBetIncreaseClicked.Raise();
    else OnBetDecreaseClicked.Raise();
}

// Buy feature and autoplay

void UIManager::OpenBuyFeatureModal(double bet, int freeSpins) {
    // Remembers the bet to return to if the panel is left without confirming.
    originalBuyFeatureBet = bet;
    if (parts.buyFeatureSpinsCountText)
        parts.buyFeatureSpinsCountText->SetText(
            SpriteTextUtility::FormatCountWithSpriteAsset(freeSpins, parts.buyFeatureSpinsCountText.Get()));
    mainView->SetBuyFeatureState();
    OpenModal(parts.buyFeatureConfirmPanel);
    // Must follow OpenModal, because the cost text is written only while the confirm panel is
    // active.
    UpdateSettingsBetText(bet);
}

void UIManager::OpenAutoplayModal() {
    UpdateAutoplaySpinsText(int(parts.autoplaySpinsSlider->Value()));
    OpenModal(parts.autoplayPanel);
}

void UIManager::UpdateAutoplaySpinsText(int index) {
    // Keeps an odd slider value inside the list; index 3 stands for 50 rounds.
    index = std::clamp(index, 0, int(autoplaySpinOptions.size()) - 1);
    const int rounds = autoplaySpinOptions[std::size_t(index)];
    if (parts.autoplaySpinsCountText) parts.autoplaySpinsCountText->SetText(fmt::format("START AUTOPLAY ({})", rounds));
    if (parts.autoplaySpinsCountSliderText) parts.autoplaySpinsCountSliderText->SetText(std::to_string(rounds));
}

void UIManager::StartAutoplay() {
    // The panel is closed before the event goes out, so listeners start autoplay with no panel in
    // the way. Without a slider the first option, 10 rounds, is used.
    CloseCurrentPanel();
    const int index = parts.autoplaySpinsSlider
                          ? std::clamp(int(parts.autoplaySpinsSlider->Value()), 0, int(autoplaySpinOptions.size()) - 1)
                          : 0;
    OnAutoplayStarted.Raise(autoplaySpinOptions[std::size_t(index)]);
}

void UIManager::SetAutoplayState(bool on, int remaining) {
    // This flag decides whether the autoplay button stops a run or opens the panel, so it has to
    // be reported at both the start and the end of a run.
    isAutoplaying = on;
    if (parts.buttonOpenAutoplay && parts.buttonOpenAutoplay->image)
        parts.buttonOpenAutoplay->image->SetColor(on ? Color(0.85f, 0.22f, 0.22f, 0.95f) : Color::White);
    mainView->SetAutoplayState(on, remaining);
}

// Celebrations

void UIManager::AnimateStarPop(const Ref<Node>& star, float delay) {
    if (!star) return;
    // The star is shrunk at once, not when the tween begins, so it stays unseen during its delay.
    star->SetScale(0);
    Tweens::Scale(*star, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(delay);
}

void UIManager::ResetStar(const Ref<Node>& star) {
    if (!star) return;
    // The tween goes first; one still running would overwrite the scale set below.
    Tweens::Kill(*star);
    star->SetScale(1);
}

// Counts from 0 to the amount in 1.2 seconds and ends with a punch. The returned tween lets the
// caller stop the count.
Tween UIManager::CountUp(Label& text, double amount, float punch, float punchSeconds) {
    text.SetWrap(false);
    text.GetNode().SetScale(1);
    // Zero is written straight away so that the total of an earlier celebration does not flash up.
    text.SetText(SpriteTextUtility::FormatWithSpriteAsset(0, &text, false, true));
    return Tweens::Number(text.GetNode(), 0, float(amount), 1.2f,
                          [label = Ref(&text)](double value) {
                              label->SetText(SpriteTextUtility::FormatWithSpriteAsset(value, label.Get(), false, true));
                          })
        .SetEase(Ease::OutCubic)
        .OnComplete([label = Ref(&text), amount, punch, punchSeconds] {
            // The count runs in single precision, so the exact amount is written at the end.
            label->SetText(SpriteTextUtility::FormatWithSpriteAsset(amount, label.Get(), false, true));
            Tweens::PunchScale(label->GetNode(), punch, punchSeconds, 8, 1);
        });
}

void UIManager::ShowWinCelebration(const std::string& /*title*/, double amount, float seconds) {
    // Needed even though closing resets too: if this panel is already open, OpenModal does not
    // close it, and the old tweens would run against the new ones.
    ResetCelebrationPanelStates();
    OpenModal(parts.winCelebrationPanel);
    // The sound starts after OpenModal, because closing an earlier celebration there stops this
    // same sound.
    WithAudio([](AudioManager& audio) { audio.PlayWinTypePopupOpen(); });
    if (parts.winDisplayGroup) {
        parts.winDisplayGroup->alpha = 0;
        Tweens::Fade(*parts.winDisplayGroup, 1, 0.25f);
    }
    if (Node* title = parts.winTitleTransform.Get()) {
        title->SetScale(0);
        // Once it has popped in, the title pulses between 1 and 1.12 without end.
        // ResetCelebrationPanelStates is what stops it, as it does for the label below.
        Tweens::Scale(*title, 1.0f, 0.32f).SetEase(Ease::OutBack).OnComplete([title = Ref(title)] {
            Tweens::Scale(*title, 1.12f, 0.9f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
        });
    }
    AnimateStarPop(parts.winStarCenter, 0.1f);
    AnimateStarPop(parts.winStarLeft, 0.18f);
    AnimateStarPop(parts.winStarRight, 0.24f);
    if (Node* label = parts.winLabelTransform.Get()) {
        label->SetScale(0.5f);
        Tweens::Scale(*label, 1.0f, 0.32f).SetEase(Ease::OutBack).OnComplete([label = Ref(label)] {
            Tweens::Scale(*label, 1.05f, 1.2f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
        });
    }
    winCelebrationTweener = CountUp(*parts.winCelebrationAmountText, amount, 0.22f, 0.35f);
    // Started last, since closing an earlier panel inside OpenModal stops the timer.
    StartAutoDismiss(parts.winCelebrationPanel, seconds);
}

// Same order as the win celebration, but the number of spins is shown at once and punched instead
// of counted up.
void UIManager::ShowFreeSpinsIntro(int spins) {
    ResetCelebrationPanelStates();
    OpenModal(parts.freeSpinsIntroPanel);
    if (parts.introAlphaGroup) {
        parts.introAlphaGroup->alpha = 0;
        Tweens::Fade(*parts.introAlphaGroup, 1, 0.22f);
    }
    if (parts.introModalBox) {
        parts.introModalBox->SetScale(0.65f);
        Tweens::Scale(*parts.introModalBox, 1.0f, 0.3f).SetEase(Ease::OutBack);
    }
    if (parts.introBadgeTransform) {
        parts.introBadgeTransform->SetScale(0.5f);
        Tweens::Scale(*parts.introBadgeTransform, 1.0f, 0.32f).SetEase(Ease::OutBack).SetDelay(0.08f);
    }
    Label& count = *parts.freeSpinsIntroCountText;
    count.SetWrap(false);
    count.SetText(SpriteTextUtility::FormatCountWithSpriteAsset(spins, &count));
    count.GetNode().SetScale(1);
    Tweens::PunchScale(count.GetNode(), 0.25f, 0.3f, 6, 1).SetDelay(0.12f);
    AnimateStarPop(parts.introStarBig1, 0.1f);
    AnimateStarPop(parts.introStarBig2, 0.16f);
    AnimateStarPop(parts.introStarSmall1, 0.22f);
    AnimateStarPop(parts.introStarSmall2, 0.28f);
    if (parts.introPressGroup) {
        parts.introPressGroup->alpha = 0.6f;
        // The prompt fades between 0.6 and 1 until the panel is reset.
        Tweens::Fade(*parts.introPressGroup, 1, 0.8f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
    }
    StartAutoDismiss(parts.freeSpinsIntroPanel, 3);
}

void UIManager::ShowFreeSpinsOutro(double totalWin) {
    ResetCelebrationPanelStates();
    OpenModal(parts.freeSpinsOutroPanel);
    if (parts.outroAlphaGroup) {
        parts.outroAlphaGroup->alpha = 0;
        Tweens::Fade(*parts.outroAlphaGroup, 1, 0.22f);
    }
    if (parts.outroModalBox) {
        parts.outroModalBox->SetScale(0.65f);
        Tweens::Scale(*parts.outroModalBox, 1.0f, 0.3f).SetEase(Ease::OutBack);
    }
    if (parts.outroBadgeTransform) {
        parts.outroBadgeTransform->SetScale(0.5f);
        Tweens::Scale(*parts.outroBadgeTransform, 1.0f, 0.28f).SetEase(Ease::OutBack).SetDelay(0.08f);
    }
    AnimateStarPop(parts.outroStarBig1, 0.1f);
    AnimateStarPop(parts.outroStarBig2, 0.16f);
    AnimateStarPop(parts.outroStarSmall1, 0.22f);
    AnimateStarPop(parts.outroStarSmall2, 0.28f);
    // The tween is kept so that a reset can stop the count when the panel is closed early.
    freeSpinsOutroTweener = CountUp(*parts.freeSpinsOutroWinText, totalWin, 0.2f, 0.3f);
    StartAutoDismiss(parts.freeSpinsOutroPanel, 3.5f);
}

// Brings the animated parts of the three celebration panels back to scale 1 and full opacity. It
// runs before a celebration, on closing one and on disabling, so it must work when nothing is
// playing. A newly animated part has to be added here, or its tween survives the panel.
void UIManager::ResetCelebrationPanelStates() {
    winCelebrationTweener.Kill();
    freeSpinsOutroTweener.Kill();
    const auto rest = [](const Ref<Node>& node) {
        if (!node) return;
        Tweens::Kill(*node);
        node->SetScale(1);
    };
    const auto opaque = [](const Ref<CanvasGroup>& group) {
        if (!group) return;
        Tweens::Kill(*group);
        group->alpha = 1;
    };
    opaque(parts.winDisplayGroup);
    rest(parts.winTitleTransform);
    rest(parts.winLabelTransform);
    if (parts.winCelebrationAmountText) rest(Ref<Node>(parts.winCelebrationAmountText->GetNode()));
    for (const Ref<Node>& star : {parts.winStarCenter, parts.winStarLeft, parts.winStarRight}) ResetStar(star);
    // The children are reset as well, which covers stars under the parent beyond the three named
    // above.
    if (parts.winStarsParent) {
        Tweens::Kill(*parts.winStarsParent);
        for (const Ref<Node>& star : parts.winStarsParent->Children()) ResetStar(star);
    }
    opaque(parts.outroAlphaGroup);
    rest(parts.outroModalBox);
    rest(parts.outroBadgeTransform);
    if (parts.freeSpinsOutroWinText) rest(Ref<Node>(parts.freeSpinsOutroWinText->GetNode()));
    for (const Ref<Node>& star :
         {parts.outroStarBig1, parts.outroStarBig2, parts.outroStarSmall1, parts.outroStarSmall2})
        ResetStar(star);
    opaque(parts.introAlphaGroup);
    rest(parts.introModalBox);
    rest(parts.introBadgeTransform);
    if (parts.freeSpinsIntroCountText) rest(Ref<Node>(parts.freeSpinsIntroCountText->GetNode()));
    opaque(parts.introPressGroup);
    for (const Ref<Node>& star :
         {parts.introStarBig1, parts.introStarBig2, parts.introStarSmall1, parts.introStarSmall2})
        ResetStar(star);
}

} // namespace Platform::Games::SL_TOKRA
