#pragma once

// One round of the dice room as the player sees it: the shaker's cycle, the three dice at a random arrangement inside
// it, their sounds, and the result panel with the sum and its badges.
//
// The round loop calls `StartRound` when a round starts, `JoinActiveRound` and `SyncAnimationToPhase` when the player
// joins one, `OnBettingLockedByServer` when betting closes, `StoreDiceResult` when the dice are known,
// `EnableAndSetupDice` half a second later, `OnResultShouldShow` two seconds later and `ClearRoundDisplay` whenever the
// board is cleared. What it needs of the table and the timer it reaches through the hooks below, which the scene sets.

#include "DiceBoxAnimationController.h"
#include "Messages.h"

namespace Platform::Games::ML_JEVO {

/// The resting places of the three dice in one arrangement.
struct DicePositionSet {
    Vec2 dice1, dice2, dice3;
};

class RoundController : public Component {
public:
    /// Builds the shaker with its dice into `box`, and the result panel into `panel`.
    RoundController(Node& box, Node& panel);

    void StartRound(const RoundStartData& round);
    void JoinActiveRound(const std::string& roundId, std::int64_t bettingEndTime);
    void SyncAnimationToPhase(const std::string& phase, std::int64_t timeToNextRound, std::int64_t serverTime);
    void OnBettingLockedByServer();
    void StoreDiceResult(const DiceResultData& result);
    void ShowDiceResult(const DiceResultData& result) { StoreDiceResult(result); }
    void EnableAndSetupDice();
    void OnResultShouldShow();
    void ClearRoundDisplay();
    void UpdateTimer(int seconds);

    const std::string& GetCurrentRoundId() const { return currentRoundId; }
    bool IsRoundActive() const { return isRoundActive; }
    DiceBoxAnimationController* DiceBox() const { return diceBoxAnimController.Get(); }

    /// The table and the timer, as the scene wires them.
    std::function<void()> disableBetting, clearAllWinHighlights;
    std::function<void(int)> updateBettingTimer;
    /// The seconds from the server's time to the end of betting, by the server's clock.
    std::function<void(std::int64_t bettingEndTime, std::int64_t serverTime)> updateBettingTimerFromServer;

    std::vector<Sprite> DiceSprites;
    float resultshowtime = 3;
    Color oddSumColor{1, 0, 0, 1};
    Color evenSumColor{0, 0, 0, 1};
    float resultPanelFadeDuration = 0.6f;
    Ease resultPanelFadeEase = Ease::OutQuad;
    float diceResultSoundDelay = 1;
    std::vector<DicePositionSet> dicePositionSets;
    float maxRotationOffset = 12;
    float maxPositionJitter = 5;

private:
    void OnDestroy() override { resultPanelFadeTween.Kill(); }

    void OnAnimationShowDice();
    void OnAnimationHideDice();
    void OnAnimationCycleComplete() { isRoundActive = false; }
    void ApplyRandomPresetPosition();
    void PlayDiceSounds() const;
    void ShowResultPanel(int sum, const std::string& matchSide, bool isTriple);
    Routine HideResultPanelAfter(float seconds);

    std::array<Ref<Image>, 3> diceImages;
    Ref<Node> DiceContainer, ResultPanel;
    Ref<Label> Sum_Text;
    Ref<Node> SmallImage, BigImage, OddImage, EvenImage;
    Ref<CanvasGroup> ResultPanelAlphaGroup;
    Ref<DiceBoxAnimationController> diceBoxAnimController;

    std::string currentRoundId;
    bool isRoundActive = false;
    std::optional<DiceResultData> currentDiceResult;
    Tween resultPanelFadeTween;
};

} // namespace Platform::Games::ML_JEVO
