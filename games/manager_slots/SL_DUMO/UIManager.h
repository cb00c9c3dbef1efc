/*
 * Declares the component through which the rest of the game reads and changes the heads-up
 * display. The widgets arrive together in one Hud at construction, with the slot manager, session,
 * popups, win popup and audio; the bonus manager is handed over separately. Callers drive it in
 * three ways: plain setters for readouts and buttons, popups that report back through a callback,
 * and sequences returned as a Routine that runs over several frames. Counters, idle flags and
 * video state are public fields, so outside code can change them without passing through a method.
 */
#pragma once

#include "DialoguePopupManager.h"
#include "SlotManager.h"
#include "WinTypePopup.h"
#include "kit/widgets/Shown.h"

namespace Platform::Games::SL_DUMO {

/// The number a label shows, 0 when it shows none.
inline double ParseShown(const Ref<Label>& label) { return label ? Json(label->GetText()).ToDouble().value_or(0) : 0; }

/// The heads-up display and what it owns: the readouts, the buttons and the rules that show and enable them, the
/// autoplay choice, the free-spin and bonus counters, the feature popups, the cash-collect and free-spin sequences,
/// the idle hint, the paytable and the settings.
class UIManager : public Component {
public:
    struct Hud {
        Ref<Button> slotStartButton, stopSpinButton, autoSpinButton, autoSpinStopButton, totalBetPlusButton,
            totalBetMinusButton, turboButton, infoButton, infoBackButton, settingsButton, settingsQuitButton,
            gameExitButton, featureSpinButton, autoplayStartButton, autoplayPanelClose, featureStartButton;
        Ref<Node> turboOnObject, autoplaySelectionPanel, autoplayCounterObject, infoPanel, settingsPopupPanelBG,
            settingsPopupPanel, featureWinPanel, spinCounterPanel, featurePopup, featureTitleObject, featureWinObject,
            freeSpinPopupTitleObject, osgoodStashPopup, midSumAnimObj, dissolveAnimObj, winObject, spinCountSnapParent,
            flyingTextParent, trailRendererTemplate, cantinaTextTemplate, cooldownRing;
        Ref<Label> balanceText, totalBetText, totalWinText, fsNumText, autoplayCounterText, featureWinText,
            spinCounterText, featureWinAmountText, osgoodStashAmountText, freeSpinPopupSpinsText, coinWinDisplayText,
            alertText;
        std::vector<Ref<Label>> JackpotText;
        // Options are known by their position, which is what SelectedIndexOverride records, so
        // reordering this list changes what a stored index means.
        std::vector<Ref<Button>> autoplayOptions;
        // A list of pairs, not a map: the same number may stand beside several labels, and finding
        // one means walking the list.
        std::vector<std::pair<int, Ref<Label>>> symbolTextMaps;
        Ref<CanvasGroup> normalBgAlphaGroup, freeSpinBgAlphaGroup, jackpotPanelAlphaGroup,
            coinWinDisplayPanelAlphaGroup, turboFlashAlphaGroup;
        Ref<ImageAnimation> stashAnimation;
        Ref<Slider> musicVolumeSlider, soundVolumeSlider;
        Ref<Node> reelArea;
    };

    UIManager(Hud hud, SlotManager& slotManager, Session& session, PopupManager& popups, WinTypePopup& winTypePopup,
              GameAudio& audio);
    // The constructor does not take the bonus manager, so the Ref stays empty until this is
    // called; a later call replaces the earlier one.
    void SetBonusManager(BonusManager& bonus) { bonusManager = bonus; }

    // Button rules
    void UpdateButtonsState();
    void SetButtonsInteractable(bool toggle);
    void SetFreeSpinsActive(bool active);
    void SetAutoSpinActive(bool active);
    void SetNormalSpinButtonActive(bool active);
    void ShowStopButton(bool show);
    void ShowSpinButtonCooldown(bool cooldown);
    void UpdateFeatureButtonsState(bool isSpinning, int remaining);
    void SetVideoPlaybackState(bool isPlaying, VideoScenario scenario);
    void TurboToggle();
    void PerformStop();
    void CloseAllPanels();
    void OnFocusChanged(const std::string& value);
    void CallOnExitFunction();
    void OpenAutoplayPanel();
    void CloseAutoplayPanel();
    void OnAutoplayStartPressed();
    /// The option chosen in the autoplay list, -1 before any.
    int SelectedIndexOverride = -1;

    // Readouts and counters
    void WinningsTextAnimation(std::function<void()> onComplete, std::optional<double> customWinAmt = {});
    void DeductBalanceUI();
    void UpdateBalanceText(double value);
    void UpdateTotalBetText(double value);
    void SetTotalWinText(const std::string& text);
    void SetJackpotText(const Jackpot& jackpot);
    void UpdateJackpotDisplay();
    void UpdateFreeSpinsText(int value);
    void AddFreeSpinsText(int count);
    void OpenFreeSpinsUI();
    void CloseFreeSpinsUI();
    // Adds without rounding or a sign check: 1.50 and then 2.25 give 3.75, and a negative amount
    // would lower the sum. Nothing here starts a new sum, so the field has to be set back to 0
    // between rounds of free spins.
    void AddToAccumulatedFreeSpinWin(double amount) { accumulatedFreeSpinWin += amount; }
    double AccumulatedFreeSpinWin() const { return accumulatedFreeSpinWin; }
    void OpenBonusUI(int totalSpins, double initialWin);
    void SetBonusSpinCounter(int count);
    void SetFeatureWinText(double value);
    void CloseBonusUI();

    // Sequences and popups
    Routine PlayCashCollectSequence(CashCollectResult result);
    // The award is taken by value because a routine goes on after the call that made it; a
    // reference could outlast the caller's result. An empty optional is a permitted argument.
    Routine PlayFreeSpinTriggerSequence(std::optional<FreeSpinResult> fsResult, bool isRetrigger, bool fromBonusSlot);
    // The callback is kept for a later press, so whatever it captures must still exist by then.
    void OpenFeaturePopup(std::function<void()> onStartClicked);
    void OpenFeatureWinPopup(double winAmount, std::function<void()> onCloseClicked);
    void OpenOsgoodStashPopup(double amount, std::function<void()> onComplete);
    bool IsFeaturePopupShown() const;
    void InitialiseUIData(const PaylineData& symbols);
    void UpdateInfoMultiplierTexts();
    void StartIdleTimer(float timeout);
    void ResetIdleTimer();

    // Being const, the set of widgets is fixed for the life of the manager, though the widgets
    // behind the Refs can still change. It also rules out assigning one UIManager to another.
    const Hud hud;
    Ref<WinTypePopup> winTypePopup;
    Ref<DialoguePopupManager> dialogues;
    int totalFreeSpins = 0;
    double accumulatedFreeSpinWin = 0;
    // Starts at 3, not 0, so the value alone does not show that a bonus has been opened.
    int totalBonusSpins = 3;
    float trailMoveDuration = 1, delayBetweenTrails = 0.5f;
    // The current timeout begins equal to the initial one, but they are separate fields: changing
    // initialIdleTimeout later leaves currentIdleTimeout as it was.
    float initialIdleTimeout = 30, subsequentIdleTimeout = 60, currentIdleTimeout = 30;
    std::string startSpinAlertMessage = "PRESS SPIN BUTTON OR SWIPE UP OR DOWN ON SLOT AREA TO START SPIN";
    std::string stopSpinAlertMessage = "PRESS STOP BUTTON OR TOUCH ON SLOT AREA TO QUICK STOP SPIN";
    bool isIdleAlertActive = false, wasIdleAlertActiveForSpin = false;
    bool isVideoPlaying = false;
    // Holds an ordinary scenario from the start, so only isVideoPlaying can tell whether a video
    // is on.
    VideoScenario activeVideoScenario = VideoScenario::EarlyReveal;

private:
    // Private here, so it is reached through Component and not by code that holds a UIManager.
    void Start() override;
    void InitializeHUD();
    void HandleSpinStateChanged(bool isSpinning);
    void HandleAutoplayStopped();
    void UpdateAutoplayCounter(int count, bool untilFeature);
    void ApplyVideoPlaybackButtonStates(VideoScenario scenario);
    void SetTurboActiveState(bool active);
    void TriggerTurboFlash();
    void OpenInfoPanel();
    void CloseInfoPanel();
    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void SelectAutoplayOption(int index);
    void ShowAlert(const std::string& text);
    void HideAlert();
    Routine IdleCheck();
    Routine AutoClickFeatureStart(float delay);
    /// The popup without its titles, showing the win's face or none.
    void OpenUntitledPopup(bool showsWin);
    /// The popup's one button, under `text`: a press closes the popup and runs `onPressed`.
    void OfferFeatureButton(const std::string& text, std::function<void()> onPressed);
    Routine CloseOsgoodStashAfterDelay(float delay, std::function<void()> completion);
    Routine FlyFreeSpinTexts(std::vector<Ref<Node>> texts, int spins, int played, int total);
    // An ordinary function that returns its finished list, so references are enough here, whereas
    // FlyFreeSpinTexts takes that list by value to keep it across frames.
    std::vector<Ref<Node>> MakeFlyingTexts(const std::optional<FreeSpinResult>& award, bool fromBonusSlot,
                                           const std::optional<ServerSpinResponse>& source);
    void ShowSpinCounter(int played, int total);
    void Sound(std::string_view cue);
    void Wire(Button& button, std::function<void()> action);

    Ref<SlotManager> slotManager;
    Ref<Session> socketManager;
    Ref<BonusManager> bonusManager;
    Ref<PopupManager> popupManager;
    Ref<GameAudio> audio;
    // Optional, so that having no jackpot data yet differs from a jackpot whose amounts are zero.
    std::optional<Jackpot> currentJackpotData;
    Tween BalanceTween;
    // One handle for each routine, so that one can be stopped while the others run on.
    RoutineHandle idleCheck, autoClick, stashClose, stashFallback;
    // Already 5 while SelectedIndexOverride is still -1, so there is a value before the player
    // picks an option.
    int autoplayValue = 5;
};

} // namespace Platform::Games::SL_DUMO
