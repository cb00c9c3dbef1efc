#pragma once

#include "Table.h"

namespace Platform::Games::ML_PIRO {

/// The two wheels, and what their card lights up on the board.
class AnimationManager : public Component {
public:
    AnimationManager(Node& node, Table& table);

    /// Abandons a spin that still runs.
    void WheelAnimation(const StatEntry& card);
    void ShowBonusCards(const std::string& betOption, int bonusMultiplier);
    void ResetAnimations();
    bool IsPresenting() const { return spin.IsRunning(); }

    bool isCardWinAnimationComplete = false;

private:
    Routine SpinWheels(StatEntry card);
    void WheelResultEffects(const StatEntry& card);
    Routine ResultCardAnimation(StatEntry card);
    void TriggerBonusOnWinningSlots(const std::vector<std::string>& staked);
    void ResetAnimationUI();

    Table& table;
    Ref<Node> OuterWheel_Rect, InnerWheel_Rect, GreenObject;
    /// The bet option that carries this round's bonus multiplier; empty when there is none.
    std::string bonusposition;
    RoutineHandle spin;
};

} // namespace Platform::Games::ML_PIRO
