#pragma once

#include "Cube.h"
#include "PayoutTable.h"
#include "kit/arcade/Cabinet.h"

namespace Platform::Games::OT_NUVEX {

inline constexpr std::array autoBetCounts{5, 10, 25, 50, 100};

struct View {
    std::vector<Ref<Cube>> Maincubes;
    Ref<PayoutTable> payouts;
    Stepper stake;
    Ref<Image> BetFilled_image;
    /// Manual and auto; low, medium and high; one for each of `autoBetCounts`.
    std::vector<Ref<Button>> modeButtons, riskButtons, autoButtons;
    Ref<Node> autoBetpanel, manualHint;
    Ref<Button> sendBet_Button, autoBet_Stop, Turbo_Button;
    Ref<Label> balance_text, win_text;
    Ref<Particles> sparks;
};

/// The player's choices, the round in which the cubes turn, and the counted run of such rounds.
class GameManager : public Component {
public:
    GameManager(Cabinet cabinet, View view);

private:
    void SetInitialUI(const GameData& data);
    void UpdateBalanceDisplay(double balance);
    void ChangeBet(bool up);
    void ShowBet();
    void ChangeRiskFactor(int risk);
    void GameMode(bool automatic);
    void ChooseCount(int index);
    void TurboToggle();
    void SetRoundButtons(bool on);
    bool CoversBet() const { return cabinet.session->ServerBalance() >= bets.Value(); }
    void LowBalance();

    void SendBetData();
    void StartRound();
    Routine accumulateResult();
    Routine CheckWin(Payload outcome, std::vector<int> cubeSides);
    void EndRound();
    Routine startAutoBet();
    void ShowRoundsLeft(const std::string& left);
    void StopAutoBet();

    Cabinet cabinet;
    View view;
    Ladder bets;
    std::vector<std::vector<double>> multipliers;
    /// A later init shows the low table, and the next bet step goes back to the risk that was last chosen.
    int riskfactor = 0;
    int lastSelectedRisk = 0;
    bool IsTurboOn = false;

    bool isAutoBet = false;
    int autoBetTotalCount = 0;
    /// From Bet in auto mode until the run ends.
    bool isAutoBetPlaying = false;
    /// The current round has turned its cubes.
    bool isAutobetInstanceDone = true;
    /// The rounds started so far: a round that a newer one follows leaves the labels and controls to that one.
    int roundsStarted = 0;
    RoutineHandle run;
};

} // namespace Platform::Games::OT_NUVEX
