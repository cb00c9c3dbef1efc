#pragma once

#include "Chip.h"

namespace Platform::Games::ML_JEVO {

/// The local player's stake on one area: chips that drop in with a bounce, and the area's total on a plate above
/// them, which counts up when the area wins. Hidden while empty.
class PlayerBetComponent : public Component {
public:
    /// Builds the component, hidden, with its initial chips at their resting places and its plate as `look` has them.
    static PlayerBetComponent& Build(Node& parent, std::string name, const StakeLook& look);

    void Initialize(std::vector<std::string> sprites, const std::vector<double>* chipValues);
    void UpdateChipValues(const std::vector<double>* chipValues);
    /// One chip of the player's own bet.
    void AddBet(double amount, int chipIndex);
    /// An amount that the server confirmed, broken into the room's chips.
    void AddBetFromServer(double amount);
    void RemoveLastBet();
    /// Takes away the newest chips that together make `amount`: all the chips of one bet drawn as several.
    void RemoveLastAmount(double amount);
    void Clear();
    /// Counts the total up to total × (1 + ratio).
    void AnimateWinWithRatio(double ratio);
    double GetTotalBet() const { return totalBetAmount; }
    int GetBetCount() const { return int(bets.size()); }
    bool HasBets() const { return !bets.empty(); }
    std::vector<BetData> GetBetData() const { return bets; }
    void TriggerPopAnimation();

    Ref<Label> totalBetAmountText;
    Ref<Node> betAmountBackground;
    std::vector<Ref<Chip>> initialChips;
    float chipSize = 64;
    float dropStartY = 200;
    float dropDuration = 0.4f;
    float popScale = 1.15f;
    float popDuration = 0.15f;
    Vec2 randomOffsetRange{10, 13};
    float countingDuration = 1.5f;
    float maxBackgroundScale = 1.15f;
    Ease countingEase = Ease::OutQuad;
    float popInScale = 1.2f;
    float popInDuration = 0.3f;
    Ease popEase = Ease::OutBack;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void AddChip(double amount, int chipIndex, bool skipRefresh);
    void RefreshTotal();
    void CountUp(double from, double to);
    void SwellPlate();
    void HideEmpty();

    std::vector<std::string> chipSprites;
    std::vector<Ref<Chip>> allChips;
    std::vector<Vec2> initialChipFinalPositions;
    std::vector<BetData> bets;
    double totalBetAmount = 0;
    std::vector<double> availableChipValues;
    Vec2 originalBackgroundScale{1, 1};
    bool hasStoredOriginalScale = false;
    Tween countingTween, scaleTween, popSequence;
    bool isAnimatingWin = false;
    bool suppressNextPop = false;
    Timer popLater;
};

} // namespace Platform::Games::ML_JEVO
