#pragma once

#include "../model/GameConfig.h"
#include "SpriteTextUtility.h"

namespace Platform::Games::SL_TOKRA {

/// A row of the paytable page: a symbol and the texts of its three tiers, the top one first.
struct PaytableSymbolEntry {
    SymbolType symbol = SymbolType::Banana;
    Ref<Label> textTier1, textTier2, textTier3;
};

/// The parts of the heads-up display, as the scene builds them.
struct MainViewParts {
    Ref<Button> spinButton, stopSpinButton, autoSpinStopButton;
    Ref<Node> autoplayButtonObj;
    Ref<Button> betPlusButton, betMinusButton, buyBonusButton, anteBetToggleButton;
    Ref<Label> balanceText, currentBetText, anteBetAmountText, totalWinText;
    Ref<Label> freeSpinsCountText;
    Ref<Node> freeSpinsBadge;
    Ref<Image> freeSpinsBadgeImage;
    Ref<Label> statusBannerText;
    Ref<Image> backgroundImage, slotFrameImage, candyTransitionImage;
    Ref<Node> topPromoBannerObj, topTumbleWinBanner;
    Ref<CanvasGroup> promoAlphaGroup, tumbleAlphaGroup;
    Ref<Label> topTumbleWinText;
    Ref<Node> spinInstructionObj, payoutMultiplayerObj;
    Ref<Label> payoutMultiplayerText, payoutMultiplierLabel;
    Ref<Image> payoutMultiplierIcon;
    Ref<Node> winCountObj;
    Ref<Label> winCountText;
    Ref<Node> autoSpinCountObj;
    /// The stage, which the multiplier flyer crosses.
    Ref<Node> flyerLayer;
};

/// The controls and readouts around the grid, the banners, the flying multipliers and the day and night looks. It
/// keeps no state of the game: the managers fill it, and it reports presses through its events.
class MainView : public Component {
public:
    explicit MainView(MainViewParts parts);

    Event<> OnSpinClicked, OnStopClicked, OnAutoplayStopClicked, OnBetIncreaseClicked, OnBetDecreaseClicked,
        OnBuyBonusClicked, OnAnteBetToggled, OnSpinStarted, OnSpinStopped;

    void SetBalance(double balance);
    /// For a balance that is not known.
    void ClearBalance();
    void SetBet(double effectiveBet, double anteBetAmount);
    void SetWin(double win);
    void SetSpinButtonInteractable(bool interactable);
    void SetStatusMessage(const std::string& text);
    std::string StatusMessage() const;
    void SetStoppingButtonsState();
    void SetAutoplayState(bool on, int remaining);
    void SetBuyFeatureState();
    void SetIdleBottomBarState();
    void SetSpinStartedState(bool autoplay, int remaining);
    void UpdateSpinButtonVisuals();
    void SetAnteBetState(bool on);
    void SetFreeSpinsDisplay(bool on, int remaining);
    /// A free-spin series that stopped on an error waits for the player's spin.
    void SetFreeSpinsIdle(bool waiting);
    void SetTumbleStepWin(double tumbleWin, const Sprite* symbolSprite, int count, double payout,
                          const std::string& detail);
    void ShowTopTumbleWinBanner(double win);
    void HideTopTumbleWinBanner(bool immediate);
    Routine AnimateBombMultiplierFlyUp(Vec2 fromWorldPos, int multiplier, double baseTumbleWin, int runningMultiplier);
    /// Shows the tumble win times the bombs, never more than `paidWin`, the round's win as the server paid it.
    Routine FinalizeTumbleWinMultipliers(double baseWin, int totalMultiplier, double paidWin);

    bool IsNightMode() const { return isCurrentlyNightMode; }
    const MainViewParts& Parts() const { return parts; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { KillAllTweens(); }

    void HandleSpinButtonClicked();
    void SetSpinningButtonsState(bool spinning);
    void UpdateSpinsBadge(int count);
    void UpdateFeatureButtonsVisualState();
    void SetBetButtons(bool interactable);
    void CaptureDayPositions();
    void ApplyThemeMode(bool night);
    Routine PlayCandyTransitionRoutine();
    Label& GetFlyer();
    void KillAllTweens();
    static bool IsShownAndInteractable(const Button& button);

    MainViewParts parts;
    bool isSpinning = false, isStopping = false, isAutoplaying = false, isInFreeSpins = false;
    bool isAnteBetActive = false, isBuyFeatureActive = false, isFreeSpinWaiting = false;
    int remainingAutoplayCount = 0;
    double displayedWin = 0;
    double lastDisplayedBalance = std::numeric_limits<double>::lowest();
    double lastDisplayedEffectiveBet = std::numeric_limits<double>::lowest();
    double lastDisplayedAnteBet = std::numeric_limits<double>::lowest();
    double lastTotalWinDisplayed = std::numeric_limits<double>::quiet_NaN();
    int lastFeatureVisualMask = -1;
    int lastBadgeCount = 0;
    bool isCurrentlyNightMode = false;
    Ref<CanvasGroup> buyBonusAlphaGroup, anteBetAlphaGroup;
    Ref<Node> slotFrameContainerRect;
    float buyButtonDayX = 0, anteButtonDayX = 0, slotFrameDayX = 143.6f;
    bool dayPositionsCaptured = false;
    Ref<Label> flyerText;
    RoutineHandle transition;
};

} // namespace Platform::Games::SL_TOKRA
