#pragma once

#include "Controls.h"
#include "Road.h"
#include "kit/arcade/Cabinet.h"

namespace Platform::Games::OT_WUMO {

/// The stake, the level and the dialogue of one crossing: PLAY, a GO for each lane, and CASHOUT.
class SlotBehaviour : public Component {
public:
    SlotBehaviour(Cabinet cabinet, Controls controls, Road& road);

    /// For the panels that show parts of it.
    /// The server's latest commitment to the seeds: the init's, then each that an answer brings.
    Event<ProvablyFair> onSeeds;

private:
    using Phase = Controls::Phase;

    void SetInitData(const GameData& data);
    void ShowBalance();
    void ShowStake();
    void ChooseLevel(int chosen);
    void Enter(Phase next);

    void OnClickPlay();
    /// Locks the controls for one exchange with the server and its presentation.
    void Run(Routine step);
    Task<Payload> Ask(std::string type, std::string answerId, Data request);
    Data Choices() const { return {.betIndex = bets.Index(), .difficulty = levelNames.at(std::size_t(level))}; }
    Routine Play();
    /// The first GO of a round that the server has opened, on that round's level.
    void StepFrom(const std::string& difficulty);
    Routine Go(Data request);
    /// A step answer that no request of ours waits for.
    void OnStep(const Payload& step);
    /// The balance and the Collect button of a step, without moving the character.
    void ShowAmounts(const Payload& step);
    Routine PresentStep(Payload step);
    Routine CashOut();
    /// The win popup, and the reset 2 s later.
    Routine PresentCashOut(Payload paid);
    void ResetGame();

    Cabinet cabinet;
    Controls controls;
    Ref<Road> road;
    Paytable paytable;
    Ladder bets;
    int level = 0;
    Phase phase = Phase::BetweenRounds;
    /// Of the crossing under way.
    std::optional<Payload> lastStep;
    /// A PLAY, a GO or a CASHOUT is out, and its answer goes to the round that sent it.
    bool playAwaited = false, stepAwaited = false, cashoutAwaited = false;
    /// A safe step moves the character; one that ends the round waits for it in `endingStep`.
    bool isJumping = false;
    std::optional<Payload> endingStep;
};

} // namespace Platform::Games::OT_WUMO
