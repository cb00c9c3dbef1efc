/*
 * Declares the controls the scene hands over and the component that drives them. PanelParts is a
 * plain bundle moved into UIManager at construction; the component binds its controls in Awake,
 * reports the player's wishes through its public events and takes results back through public
 * calls such as UpdateHUD. The private fields hold what must last between those calls: the open
 * panel, the base bet, the positions on the bet ladders, and the sound and autoplay state.
 */
#pragma once

#include "MainView.h"
#include "kit/popups/PopupManager.h"

namespace Platform::Games::SL_TOKRA {

/// The panels and their controls, as the scene builds them.
struct PanelParts {
    // Asks for the exit popup; it does not leave the game by itself.
    Ref<Button> homeButton;
    /// The host's full-screen state, shown and not changed: both stay inert.
    Ref<Button> fullScreenButton, shrinkButton;
    // Rules
    Ref<Node> gameRulesPanel;
    Ref<Button> buttonOpenGameRules, buttonCloseGameRules, buttonGreenCloseGameRules, buttonNextRulesPage,
        buttonPrevRulesPage;
    // Written by UpdateBetLimits with two decimals.
    Ref<Label> minBetText, maxBetText;
    // In reading order, as currentRulesPageIndex points into this list. An empty slot is passed
    // over when pages are shown, but still counts as a page.
    std::vector<Ref<Node>> rulesPageObjects;
    // Links a symbol to its three payout labels; UpdatePaytableDisplay fills them for the bet in
    // force.
    std::vector<PaytableSymbolEntry> paytableSymbols;
    // Settings
    Ref<Node> systemSettingsPanel;
    Ref<Button> buttonOpenSettings, buttonCloseSettings, buttonSystemSettingIncreaseBet, buttonSystemSettingDecreaseBet;
    // BindToggle in RegisterButtonCallbacks decides which stored setting and which event a switch
    // serves.
    Ref<Toggle> toggleQuickSpin, toggleBatterySaver, toggleAmbientMusic, toggleSoundFx, toggleIntroScreen;
    Ref<Label> settingsBetAmountText;
    // Sound
    Ref<Node> soundSettingsPanel;
    Ref<Button> buttonOpenSound, buttonSoundMute;
    // Must be set by the scene: the volume setup in RegisterButtonCallbacks reads and writes it
    // directly.
    Ref<Slider> masterVolumeSlider;
    Ref<Image> soundFillImage;
    Ref<Label> soundVolumeText;
    // Buy feature
    Ref<Node> buyFeatureConfirmPanel;
    Ref<Button> buttonConfirmBuyFeature, buttonCancelBuyFeature, buyFeatureBetPlusBtn, buyFeatureBetMinusBtn;
    Ref<Label> buyFeatureCostText, buyFeatureButtonCostText, buyFeatureSpinsCountText, buyFeatureBetDisplayText;
    // Ante
    Ref<Button> anteBetButton;
    // Runs from 0 for off to 1 for on and only displays the state; anteBetButton sends the
    // request.
    Ref<Slider> anteBetSlider;
    Ref<Image> anteBetHandleImage;
    // Bet adjustment
    Ref<Node> betAdjustmentPanel;
    Ref<Button> buttonOpenBetAdjustment, buttonCloseBetAdjustment, buttonIncreaseBetLevel, buttonDecreaseBetLevel,
        buttonIncreaseCoinValue, buttonDecreaseCoinValue, buttonIncreaseTotalBet, buttonDecreaseTotalBet, buttonBetMax;
    Ref<Label> betMultiplierHeadingText, betCoinsText, coinValueText, totalBetAmountText;
    // Autoplay
    Ref<Node> autoplayPanel;
    Ref<Button> buttonOpenAutoplay, buttonCloseAutoplay, buttonStartAutoplay;
    // Must be set by the scene. Its value is an index into autoplaySpinOptions.
    Ref<Slider> autoplaySpinsSlider;
    Ref<Label> autoplaySpinsCountText, autoplaySpinsCountSliderText;
    Ref<Toggle> toggleTurboSpin, toggleQuickSpinAutoplay, toggleSkipScreens;
    // Celebrations
    Ref<Node> winCelebrationPanel, winTitleTransform, winStarsParent, winStarCenter, winStarLeft, winStarRight,
        winLabelTransform;
    // Must be set, as ShowWinCelebration counts up in it directly; the same holds for the intro
    // and outro labels below.
    Ref<Label> winCelebrationAmountText;
    Ref<CanvasGroup> winDisplayGroup;
    Ref<Node> freeSpinsIntroPanel, introModalBox, introBadgeTransform, introStarBig1, introStarBig2, introStarSmall1,
        introStarSmall2;
    Ref<Label> freeSpinsIntroCountText;
    Ref<CanvasGroup> introAlphaGroup, introPressGroup;
    Ref<Node> freeSpinsOutroPanel, outroModalBox, outroBadgeTransform, outroStarBig1, outroStarBig2, outroStarSmall1,
        outroStarSmall2;
    Ref<Label> freeSpinsOutroWinText;
    Ref<CanvasGroup> outroAlphaGroup;
};

/// The game's panels and settings. Every request leaves as an event for the game manager, and the state comes back
/// through `UpdateHUD`.
class UIManager : public Component {
public:
    UIManager(MainView& mainView, PopupManager& popupManager, PanelParts parts);

    Event<> OnSpinClicked, OnStopClicked, OnBetIncreaseClicked, OnBetDecreaseClicked, OnBetMaxClicked;
    // Carries the base bet without the ante surcharge. It is raised by the bet ladders and when
    // the buy panel closes with a changed bet.
    Event<double> OnBetAmountSelected;
    Event<> OnAnteBetToggled, OnBuyFeatureRequested, OnBuyFeatureConfirmed;
    // Carries the number of rounds, such as 50, not the slider's index.
    Event<int> OnAutoplayStarted;
    Event<> OnAutoplayStopped, OnSpinStopped;
    // Carry the new position of the switch, after it has been saved.
    Event<bool> OnQuickSpinChanged, OnBatterySaverChanged, OnAmbientMusicChanged, OnSoundFxChanged,
        OnIntroScreenChanged;

    // The bet is the base amount; the ante surcharge is added for display. The win shown is
    // cleared as well.
    void UpdateHUD(double balance, double bet, bool anteOn, bool spinning);
    void SetFeatureMultipliers(float anteMultiplier, float buyFeatureMultiplier);
    void SetStatusMessage(const std::string& text) { mainView->SetStatusMessage(text); }
    std::string StatusMessage() const { return mainView->StatusMessage(); }
    void SetStoppingState() { mainView->SetStoppingButtonsState(); }
    void CloseCurrentPanel();
    void UpdateBetLimits(double minimum, double maximum);
    // Replaces the table without redrawing it; the new values appear when the rules are next
    // opened.
    void SetPaytable(Payouts payouts) { paytable = std::move(payouts); }
    void OpenBuyFeatureModal(double bet, int freeSpins);
    void SetAutoplayState(bool on, int remaining);

    // The title is accepted but not shown; amount and seconds set the count and the time until the
    // panel closes itself.
    void ShowWinCelebration(const std::string& title, double amount, float seconds);
    void ShowFreeSpinsIntro(int spins);
    void ShowFreeSpinsOutro(double totalWin);
    bool IsWinCelebrationOpen() const { return parts.winCelebrationPanel->IsActiveSelf(); }
    // True for celebrations too, since they open through the same path as the other panels.
    bool IsPanelOpen() const { return bool(currentOpenPanel); }

    /// The host's messages, "1" meaning true.
    void OnFocusChanged(std::string value);
    void OpenQuitPopup();
    void CloseQuitPopup();
    /// "1" when the host runs the game on the whole screen.
    void OnFullscreenChanged(std::string value);

    Payouts paytable;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetExpandShrinkButtons(bool expanded);
    void RegisterFullscreenListener();
    void UnregisterFullscreenListener();
    void Update() override;

    void RegisterButtonCallbacks();
    // The event may be null for a setting that is stored without being announced.
    void BindToggle(const Ref<Toggle>& toggle, std::string_view key, int fallback, Event<bool>* raised);
    void OpenModal(const Ref<Node>& panel);
    void CloseModal(const Ref<Node>& panel);
    void CloseAllModalsImmediate();
    void StartAutoDismiss(const Ref<Node>& panel, float seconds);
    void StopAutoDismiss() { autoDismissRoutine.Stop(); }

    // Sound
    void HandleVolume(float volume);
    void HandleMute();
    void SetAudioMute(bool mute);
    void UpdateSoundUI(float volume, bool muted);
    void ToggleSoundSettings();

    // Panels
    void OpenGameRules();
    void UpdateRulesPageDisplay();
    void UpdatePaytableDisplay(double bet);
    void ChangeRulesPage(int step);
    void OpenSystemSettings();
    void UpdateSettingsBetText(double bet);
    void UpdateAnteBetSliderVisuals(bool on, bool animate);
    void OpenBetAdjustmentModal();
    void UpdateBetAdjustmentDisplay(double baseBet, bool anteOn);
    void SyncIndicesFromBet(double baseBet);
    void RefreshBetAdjustmentTexts(double baseBet);
    void FollowBetInPanel(double baseBet);
    double PanelBet() const;
    // Takes the index by reference so that one method serves both ladders.
    void StepIndex(int& index, int highest, int step);
    void ApplyBetAdjustment();
    void HandleBottomBarBet(bool up);
    void OpenAutoplayModal();
    void UpdateAutoplaySpinsText(int index);
    void StartAutoplay();

    // Celebrations
    void ResetCelebrationPanelStates();
    void AnimateStarPop(const Ref<Node>& star, float delay);
    static void ResetStar(const Ref<Node>& star);
    Tween CountUp(Label& text, double amount, float punch, float punchSeconds);

    Ref<MainView> mainView;
    Ref<PopupManager> popupManager;
    PanelParts parts;

    bool isAnteBet = false;
    // Empty when no panel is open. OpenModal sets it, and CloseModal clears it only if it still
    // names the panel being closed.
    Ref<Node> currentOpenPanel;
    Subscription fullscreenListener = Subscription::None;
    RoutineHandle autoDismissRoutine;
    // Base bet without the ante. The start value 2.0 agrees with the starting indices below: level
    // 1 x coin 0.10 x 20.
    double currentBetAmount = 2.0;
    // Both are 0 until SetFeatureMultipliers is called.
    float anteBetMultiplier = 0, buyFeatureCostMultiplier = 0;
    // Stays above quietVolume, so unmuting has an audible level to go back to.
    float lastNonZeroVolume = 0.5f;
    bool isSoundMuted = false;

    // A bet is level x coin x 20, from 1 x 0.01 x 20 = 0.20 up to 10 x 1.50 x 20 = 300.
    std::vector<int> betLevels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<double> coinValues{0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10,
                                   0.12, 0.15, 0.20, 0.25, 0.50, 0.75, 1.00, 1.25, 1.50};
    std::vector<int> autoplaySpinOptions{10, 20, 30, 50, 70, 100, 500, 1000};
    int currentBetLevelIndex = 0;
    // Index 9 is the coin 0.10.
    int currentCoinValueIndex = 9;
    bool isAutoplaying = false;
    int currentRulesPageIndex = 0;
    // The bet to give back when the buy panel closes; confirming first sets it to the bet in
    // force.
    double originalBuyFeatureBet = 0;
    // Kept so that a reset can stop a count that is still running.
    Tween winCelebrationTweener, freeSpinsOutroTweener;
};

} // namespace Platform::Games::SL_TOKRA
