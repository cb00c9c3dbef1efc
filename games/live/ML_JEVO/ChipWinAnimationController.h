#pragma once

#include "Chip.h"

namespace Platform::Games::ML_JEVO {

class PlayerBetComponent;

/// The local player's chip flights: the dealer's payout onto the winning areas with the stake's own chips under it,
/// the sweep of them all to the player's header at cash-out, and the flight home of a cancelled or undone bet. The
/// amounts are shown only; the balance is the server's. Every flying chip comes from a pool made at the start.
class ChipWinAnimationController : public Component {
public:
    explicit ChipWinAnimationController(Room& room) : room(room) {}

    void ResetAll();
    void PlayDiceResultAnimation(const std::vector<WinAreaData>& areas, const DiceResultData& result);
    void PlayCashoutAnimation();
    /// `clearComponentsAfter` empties the areas' stacks once their chips are in the air.
    void PlayRefundAnimation(const std::vector<std::pair<std::string, double>>& refunds, bool clearComponentsAfter);
    double CalculateActualWin(const std::string& betOption, double betAmount, const DiceResultData& result) const;

    float PreFlightDelay() const { return losingAreaClearDuration; }
    float DealerToBetDuration() const { return dealerToBetDuration; }
    float PostLandWait() const { return postLandWait; }
    float BetToPlayerDuration() const { return betToPlayerDuration; }

    Ref<Node> dealerSpawnPoint, playerNameTarget, chipContainer;
    int dealerPoolSize = 25;
    float chipSize = 56;
    float dealerScatterX = 28, dealerScatterY = 18;
    float losingAreaClearDuration = 0.25f;
    float dealerToBetDuration = 0.65f;
    float betAreaScatterX = 11, betAreaScatterY = 9;
    float postLandWait = 0.5f;
    float betToPlayerDuration = 0.75f;
    float arcHeight = 110;
    float chipWorkingScale = 1;
    float animationStartPercent = 0.6f;
    bool enableWinAnimations = true;
    int minChipsPerWin = 1, maxChipsPerWin = 8;

private:
    struct Assignment {
        Ref<Chip> chip;
        Ref<PlayerBetComponent> area;
        Vec2 offset;
    };

    void Start() override;
    void OnDestroy() override;
    Routine Payout(std::vector<WinAreaData> areas);
    Routine Sweep();
    Routine Refund(std::vector<std::pair<std::string, double>> refunds, bool clearComponentsAfter);
    std::vector<ChipCombinationItem> CombinationOf(double amount, const std::vector<double>& values,
                                                   std::size_t pictures) const;
    void ShowAsItem(Chip& chip, const std::vector<ChipCombinationItem>& items, std::size_t i,
                    const std::vector<std::string>& pictures) const;
    Tween FlyHome(Node& chip, float arcScale);
    void ReturnToDealer(Chip& chip, bool scattered);
    Vec2 DealerScatter() const;
    /// The scale at which a pool chip matches the chips of a stack.
    float ScaleOn(const PlayerBetComponent& stack) const;

    Room& room;
    std::vector<Ref<Chip>> dealerPool;
    std::vector<Ref<Chip>> activeWinChips, stakeReturnChips;
    bool isAnimating = false;
    RoutineHandle winCoroutine, cashoutRoutine;
    std::vector<Ref<PlayerBetComponent>> winAreaComponents;
    Timer clearWinComps;
};

} // namespace Platform::Games::ML_JEVO
