#pragma once

#include "Chip.h"
#include "PlayerBetComponent.h"

namespace Platform::Games::ML_JEVO {

/// The chip faces of each level, by chip index.
struct LevelChipSprites {
    std::vector<std::string> casualChips, noviceChips, expertChips, highRollerChips;

    /// A name that is none of the four levels gives the casual faces.
    const std::vector<std::string>& Of(std::string_view level) const;
    /// "chip/<level>/<index>" for six chips of each level.
    static LevelChipSprites Named();
};

/// The player's side of the betting table: the areas and the player's stacks on them, the chip selector, the bets
/// and the four bet actions, the two sliding panels, the total stake and the printed payouts. It never draws a bet
/// by itself: a bet shows when the server confirms it, by its broadcast or by the answer to an action. After the
/// dice it lights the winning areas, lists the player's winning bets and badges the player's chips.
class BetController : public Component {
public:
    explicit BetController(Room& room) : room(room) {}

    // From the round loop
    void SetupChips(const std::vector<double>& chipValues, const Wagers& wagers, const std::string& level);
    void EnableBetting();
    void DisableBetting();
    void OnRoundStart();
    void ClearAllBets(bool opponentBetClear, const std::vector<std::string>* skipOptions = nullptr);
    void OnRoomJoined();
    void OnRoundEnd();
    void RestorePlayerJoinTimeBets(const std::vector<BetInfo>& bets, const std::string& localUsername);
    void OnBetPlacedBroadcast(const BetPlacedData& data);
    void OnBetLimitReached();
    void OnBetActionResponse(const std::optional<BetAckResponse>& answer);
    double GetCurrentTotalBet() const { return currentTotalBet; }
    bool IsBettingEnabled() const { return isBettingEnabled; }

    // After the dice
    void CacheWinningAreasData(const DiceResultData& result);
    void HighlightWinningAreas(const std::string& matchSide, int sum);
    void HighlightTripleDiceResult(int dice1, int dice2, int dice3);
    /// The snapshot of the dice result when it holds any; otherwise from the stakes now on the table.
    std::vector<WinAreaData> GetWinningAreasData(const std::optional<DiceResultData>& result);
    /// The lit areas that carry the player's stake.
    std::vector<std::string> GetWinningBetOptions() const;
    static std::vector<std::string> CalculateWinningOptionsFromDice(const DiceResultData& result);
    std::vector<std::string> GetCurrentBetOptions() const;
    void ClearAllWinHighlights();
    void SetCurrentPlayerUsername(const std::string& name);
    void SetLeaderboardData(const Leaderboards& leaderboards);

    void LockBadges() { badgesLocked = true; }
    void UnlockBadges();
    void RefreshBadgesForContainer(Node* container);

    // For the flights
    PlayerBetComponent* GetPlayerBetComponent(const std::string& betOption) const;
    std::vector<std::string> GetAllBetOptions() const;
    std::vector<double> GetChipValues() const { return currentChipValues; }
    const std::vector<std::string>& GetChipSprites() const;
    const BaseBetArea* GetBetAreaByOption(std::string_view betOption) const;
    /// "Triple 4", "Single 3", "Sum 11", "Small"; any other option title-cased, "_" as blanks.
    static std::string FormatBetOptionName(std::string_view betOption);
    /// 10000 and more in thousands with "K".
    static std::string FormatChipAmount(double amount);

    // The scene's parts, built by `BuildTable`
    Ref<Button> MainChip_Button;
    Ref<Image> MainChip_Image;
    Ref<Label> MainChip_Text;
    Ref<Node> ChipSelector_Panel, ChipSelector_BlackBG, ChipOptions_Container;
    Ref<Node> ChipAreaPanel, TotalStakePanel;
    /// Where the chip bar rests while bets are closed: its whole height down, so that nothing of it shows.
    float chipAreaHiddenY = -200;
    LevelChipSprites levelChipSprites = LevelChipSprites::Named();
    BaseBetArea SmallArea, BigArea, OddArea, EvenArea;
    std::vector<BaseBetArea> TripleDiceAreas, SingleDiceAreas, SumAreas;
    Ref<Node> RepeatPanelMain, RepeatPanel, BetActionsPanelMain, BetActionsPanel;
    Ref<Button> Repeat_Button, Undo_Button, Cancel_Button, Double_Button;
    Ref<Label> TotalBet_Text, MinBet_Text, TopMinBet_Text, MaxBet_Text, SharedTripleWinRatio_Text;

    static constexpr float CHIP_OPEN_DURATION = 0.5f;
    static constexpr float CHIP_CLOSE_DURATION = 0.4f;
    static constexpr float PANEL_SLIDE_DURATION = 0.3f;
    static constexpr float MAIN_CHIP_Y_OFFSET = 30;
    static constexpr float MAIN_CHIP_ANIMATION_DURATION = 0.3f;

private:
    void Start() override;
    void OnDestroy() override;
    void InitializePool();
    void BindButtons();
    void InitializeExistingChips();
    /// Every area in the fixed order: small, big, odd, even, triples, singles, sums.
    std::vector<BaseBetArea*> AllAreas();

    void OnBetAreaClicked(const std::string& betOption);
    void OnUndoClicked();
    void OnCancelClicked();
    void OnDoubleClicked();
    void OnRepeatClicked();
    void StartAction(const char* action);
    /// After an undo or a cancel that the server did but whose answer could not be read: its own broadcasts of the
    /// bets that it took back are what the table goes by.
    void TakeBackWithdrawn();
    /// Takes the newest bet on the option off the table, with the chips that it was drawn as.
    void RemoveNewestBet(const std::string& option, double amount);
    void AddConfirmedBet(const std::string& betOption, double amount);
    void HandleOpponentBet(const BetPlacedData& data);
    void ReconcileStateFromAck(const BetAckPayload& payload);
    void EndAction();
    void UpdateTotalBet();
    void UpdateMinMaxDisplay();
    void SetupWinRatios();
    double CalculateMaxBetForAllOptions() const;
    std::string GetChipSprite(double value) const;
    int ChipIndexOf(double amount) const;

    void SelectChipAt(int index);
    void ToggleChipSelector();
    void OpenChipSelector();
    void CloseChipSelector();
    /// Each chip of the fan that is shown, with its index.
    void ForEachShownChip(const std::function<void(std::size_t, Node&)>& visit) const;
    void SlidePanels(float chipAreaY, float totalStakeY, std::function<void()> stakeDone = {});
    void ShowBetActionsPanelAnimated();
    void HideBetActionsPanel();
    void ShowRepeatPanelPersistent();
    void HideRepeatPanel();
    void OfferRepeat();

    bool IsWinningLit(const BaseBetArea& area) const { return area.IsHighlighted(); }
    WinAreaData WinOf(const std::string& option, double amount, const BaseBetArea& area) const;
    void RefreshPlayerLeaderboardStatus();
    void RefreshAllPlayerChipBadges();
    void ApplyBadgesToContainer(Node* container);

    Room& room;
    std::vector<Ref<PlayerBetComponent>> componentPool;
    std::map<std::string, Ref<PlayerBetComponent>> activeComponents;
    bool isPoolInitialized = false;
    std::vector<double> currentChipValues;
    std::map<double, std::string> chipValueToSprite;
    std::vector<Ref<Chip>> existingChips;
    std::vector<Vec2> originalChipPositions;
    int selectedChipIndex = 0;
    double currentTotalBet = 0;
    bool isBettingEnabled = false;
    bool isChipSelectorOpen = false;
    std::map<std::string, double> areaBets;
    std::vector<BetAction> betHistory, previousRoundBets;
    std::optional<Wagers> wagerData;
    std::string currentLevel;
    double minBetAmount = 0, maxBetAmount = 0;
    bool placedBetInPreviousRound = false, hasPlacedBetThisRound = false, isProcessingBetAction = false;
    bool isFirstRoundAfterJoin = true;
    std::string pendingBetOption, currentBetAction;
    /// The player's own bets that the room was told were taken back while an undo or a cancel was awaited.
    std::vector<std::pair<std::string, double>> withdrawnInAction;
    Tween chipAnimationSequence, mainChipTween, chipAreaTween, totalStakeTween, actionsTween, repeatTween;

    Vec2 mainChipOriginalPosition{};

    std::string currentPlayerUsername;
    Leaderboards currentLeaderboards;
    bool isPlayerRichest = false, isPlayerWinner = false;
    bool lastAppliedRichest = false, lastAppliedWinner = false;
    bool badgesLocked = false;
    std::vector<WinAreaData> cachedWinAreas;
};

} // namespace Platform::Games::ML_JEVO
