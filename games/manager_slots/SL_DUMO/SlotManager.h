#pragma once

#include "FeatureQueue.h"
#include "SlotSymbolView.h"
#include "kit/audio/GameAudio.h"
#include "kit/popups/PopupManager.h"
#include "kit/session/Session.h"

namespace Platform::Games::SL_DUMO {

class UIManager;
class BonusManager;
class AnimationManager;
class JackpotManager;
class StickySymbolManager;
class DialoguePopupManager;

/// One reel column: its moving transform and its seven cells, two above the window, three in it, two below.
struct SlotImage {
    Ref<Node> transform;
    std::vector<Ref<SlotSymbolView>> slotImages;
};

/// The round of the game: its state and flags, the bet, autoplay, the spin and its reels, the teases and the feature
/// queue that plays what the server's result holds. The server decides everything; the stake leaves the shown
/// balance at the press and the server's balance shows once the round's presentation is over.
class SlotManager : public Component {
public:
    struct Parts {
        Ref<Session> session;
        Ref<GameAudio> audio;
        Ref<PopupManager> popups;
        std::vector<SlotImage> images;
        /// The four corner magnets: left top, left bottom, right top, right bottom.
        std::array<Ref<Node>, 4> magnets;
        Ref<Node> fiveOfAKindObject;
    };
    explicit SlotManager(Parts parts);
    /// What the player is told of a spin or a respin whose answer could not be read at all.
    static constexpr std::string_view unreadOutcomeText =
        "The outcome of the spin could not be read. Your balance is updated by the next spin.";
    void Connect(UIManager& ui, BonusManager& bonus, AnimationManager& animations, JackpotManager& jackpots,
                 StickySymbolManager& sticky, DialoguePopupManager& dialogues);

    // State, bet and balance
    int BetCounter = 0;
    bool IsSpinning = false, IsAutoSpin = false, IsFreeSpin = false, IsBonus = false, IsTurboOn = false;
    bool WasAutoSpinOn = false, WasFreeSpinPaused = false, StopSpinToggle = false, CheckPopups = false;
    int AutoplayCount = 0;
    bool AutoplayUntilFeature = false, IsAutoplayStoppedMidSpin = false, IsFeatureTransitioning = false;
    std::optional<InitData> InitialData;
    std::optional<ServerSpinResponse> ResultData;
    std::optional<ServerSpinResponse> OriginalFeatureTriggerResult;
    std::optional<ServerPlayer> PlayerData;
    std::optional<std::vector<LockedCashCollect>> savedLockedCashCollects;
    FeatureQueue featureQueue;

    double Balance() const { return PlayerData ? PlayerData->balance : 0; }
    double LineBet() const;
    double TotalBet() const;
    int FreeSpinsCount() const;
    int LinkRespinsRemaining() const;
    double WinAmount() const;
    ServerPayload* Payload();
    const ServerPayload* Payload() const;
    /// The payload of the spin that set off the feature under way, else the last one.
    const ServerPayload* TriggerPayload() const;
    float SwipeThresholdValue() const { return swipeThreshold; }

    void Initialize(const InitData& data);
    void SetInitialUI();
    void UpdateFromSpinResult(const ServerSpinResponse& result, bool skipBalanceUIUpdate);
    void UpdateBalanceDisplay(double newBalance);
    void SetBetIndex(int index);
    void ChangeBet(bool increase);
    void UpdateBalance(double newBalance);
    void CompareBalance();
    void StartSlots(bool autoSpin, bool reverse);
    void StartAutoplay(int count, bool untilFeature);
    void AutoSpin();
    void StopAutoSpin();
    void TriggerAutoSpinState(bool isAutoSpin);
    void PerformStop();
    void CallCloseSocket();
    void SetLinkRespinsRemaining(int count);
    void SetFreeSpinsCount(int count);
    void TriggerSpinState(bool spinning);
    void FreeSpin(int spins);
    void StopAllGameplay();
    void StopGameAnimation();
    /// Whether nothing runs that the player waits for.
    bool IsAtRest() const;

    // Symbols and cells
    const Sprite& SymbolSprite(int id) const;
    SlotSymbolView* GetSymbolView(int row, int col) const;
    SlotSymbolView& GetResultMatrixImage(int row, int col) const;
    const CoinPosition* GetCoinPosition(int row, int col) const;
    void EnableAllBackTints(bool active, float alpha);
    void SetColumnBackTintActive(int col, bool active, float alpha);
    const ServerSymbolInfo* GetSymbolInfo(int symbolId) const;
    bool IsWildSymbol(int symbolId) const;
    bool IsSpecialSymbol(int symbolId) const;
    Sprite GetSpecialLayerSprite(int symbolId) const;
    void ConfigureSymbolView(SlotSymbolView* view, int symbolId) const;
    /// The frames of a symbol's animation.
    std::vector<Sprite> AnimationFrames(int symbolId) const;
    /// The id of a result cell, or none when it is missing or not a number.
    std::optional<int> ResultId(int row, int col) const;

    // The round after the reels (the feature queue)
    Routine ProcessFeatureQueue(bool winningsAlreadyDisplayed);
    Routine HandlePrizeCoinJackpot();
    Routine CheckPayoutLineBackend(std::vector<LineWin> lineWins, double jackpot);
    void OnLinkFeatureCompleted();

    Event<double> OnBalanceChanged, OnTotalBetChanged, OnLineBetChanged;
    Event<> OnBetChanged, OnAutoplayStopped;
    Event<int> OnFreeSpinsChanged, OnLinkRespinsChanged;
    Event<bool> OnSpinStateChanged, OnAutoSpinStateChanged;
    Event<int, bool> OnAutoplayCountChanged;

    Ref<UIManager> uiManager;
    Ref<BonusManager> bonusManager;
    Ref<AnimationManager> animationManager;
    Ref<JackpotManager> jackpotManager;
    Ref<StickySymbolManager> stickySymbolManager;
    Ref<DialoguePopupManager> dialogues;
    const Parts parts;

    // Tuning
    float anticipationUpDistance = 20, anticipationUpDuration = 0.12f;
    float stopOvershootDistance = 50, stopOvershootDuration = 0.2f, stopSettleDuration = 0.3f;
    float quickStopOvershoot = 20, quickStopDuration = 0.2f;
    float symbolHeight = 100;
    float reelStopStagger = 0.12f, minimumSpinDuration = 2, spinSpeed = 2000, stopCooldownDuration = 0.4f;
    float SpinDelay = 0.2f;
    int numberOfSlots = Columns;
    float swipeThreshold = 50;
    float magnetNudgeDuration = 0.5f, magnetAnimDuration = 1, magnetTriggerChance = 0.5f;
    float nearMissChance = 0.3f, nearMissExtraSpinDuration = 1.5f;
    float col0CCExtraSpinDuration = 3.5f, col0CCSpeedMultiplier = 1.5f, col0CCSpeedUpDuration = 1,
          col0CCFastSpinDuration = 1.5f, col0CCSlowDownDuration = 1, col0CCTriggerChance = 0.5f;
    float earlyRevealExtraSpinDuration = 3, specialEarlyRevealChance = 0.45f;

private:
    void Start() override;
    /// The greeting holds the spin and auto-spin buttons; the game's controls come back when it has been said.
    Routine PlayGameStartDialogue();

    // The spin and the reels
    void ForceCleanupPreviousSpin();
    void KillAllTweens();
    void ResetSlotPositions();
    Routine TweenRoutine();
    /// An answer that cannot be shown; one that could not be read at all (`isOutcomeUnread`) may have been played.
    Routine FailedRound(bool isOutcomeUnread);
    void InitializeTweening(int col);
    void RunContinuousCycle(int col);
    void CycleBufferSymbols(int col);
    void CopyViewState(const SlotSymbolView& source, SlotSymbolView& destination) const;
    void PlayStopBounceSequence(int col);
    void OnReelStopped(int col);
    Routine AutoplayRoutine();

    // The result on the cells
    int RandomOrdinarySymbol() const;
    int GetResultSymbolIdInternal(int col, int row) const;
    int GetResultSymbolId(int col, int row) const;
    int GetSourceRowIndex(int col, int targetRowIndex) const;
    void PlaceSymbol(SlotSymbolView& view, int id) const;
    void ConfigureSpecialValues(int col, int row, int symbolId, SlotSymbolView& view) const;
    void PopulateResultMatrixForColumn(int col);
    void UpdateCashCollectIndicators(int col);
    void UpdateCashCollectIndicatorsForAllColumns();
    bool IsBlockedFlameSprite(const Sprite& sprite) const;
    void ShuffleInitialMatrix();
    void ReorderImages(int col);
    void ResetImages();

    // The teases
    void DetermineFakeScenarios();
    Routine PlayMagnetSequence();
    Routine PlayEarlyRevealSequence();
    Routine PlayCellEarlyReveal(int row, int col, bool useSmoke);
    Routine ProcessDialoguePopups();
    int GetSpecialSymbolsCountOnGrid() const;
    bool HasMegaLinkOnGrid() const;

    // The feature queue's steps
    Routine ShowRoundWin(bool& winningsDisplayed);
    Routine HandleCashCollectSequence();
    Routine HandleCashCollectAndLink();
    Routine HandleFreeSpinTrigger(bool isRetrigger);
    Routine HandleFreeSpinRetrigger();
    Routine ResetUI();
    Routine ProcessRemainingFeaturesAfterLink();
    Routine EndFreeSpins();

    std::vector<float> initialYPositions;
    std::array<Tween, Columns> alltweens;
    std::array<int, Columns> reelCycleCount{};
    std::array<int, Columns> stopStatus{-1, -1, -1, -1, -1};
    std::vector<Ref<Node>> changedSlots;
    std::vector<Sprite> symbolSprites;

    // The teases of one spin
    int magnetCol = -1, magnetRow = -1, nearMissCol = -1, nearMissType = -1;
    float magnetNudgeDir = 0;
    bool isMagnetScenarioActive = false, isNearMissActive = false, col0HasCC = false, col0Stopped = false;
    bool isEarlyRevealActive = false, wasStopPressedGlobal = false, isSpinReverse = false;
    double col0StopTime = 0, spinStartTime = 0;
    std::vector<std::pair<int, int>> earlyRevealPositions;

    RoutineHandle autoplayRoutine, tweenroutine, LineAnimRoutine, queueRoutine;
    Timer cooldownTimer;
};

} // namespace Platform::Games::SL_DUMO
