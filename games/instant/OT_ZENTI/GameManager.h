#pragma once

#include "Car.h"
#include "kit/arcade/Cabinet.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::OT_ZENTI {

struct View {
    Stepper stake, target;
    Ref<Button> TBetMin_Button, TBetMax_Button, Bet_Button, Turbo_Button;
    Ref<ImageAnimation> turboAnimation;
    Ref<Label> balance_text, win_text, WinChance_text, ResponseMult_text;
    Ref<Car> car;
    Ref<Particles> sparks;
};

/// The stake, the target and the round: the car revs while the multiplier counts up to the server's crash point.
class GameManager : public Component {
public:
    GameManager(Cabinet cabinet, View view);

private:
    void SetInitialUI(const GameData& data);
    void UpdateBalanceDisplay(double balance);
    /// Steps the stake one place on, or back, around the ladder.
    void ChangeBet(bool next);
    void ShowChoices();
    void TurboToggle();
    void ToggleButtongroup(bool on);
    void LowBalance();

    void StartBet();
    Routine AccumulateResult();
    Routine AnimateValue(double crashPoint);
    void ShowOutcome(const Payload& outcome, double balance);
    void Reset();

    Cabinet cabinet;
    View view;
    Ladder bets, targets;
    double houseEdge = 0;
    bool IsTurboOn = false;
    RoutineHandle round;
};

} // namespace Platform::Games::OT_ZENTI
