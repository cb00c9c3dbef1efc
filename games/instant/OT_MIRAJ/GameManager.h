#pragma once

#include "Dial.h"
#include "kit/arcade/Cabinet.h"

namespace Platform::Games::OT_MIRAJ {

inline constexpr std::array roundCounts{3, 10, 25, 50, 100, 250};
inline constexpr std::array sideColors{Rgb(0x1d8fff), Rgb(0xb13df2)};

struct SideView {
    Ref<Label> percentage, multiplier, win;
    Ref<Button> bet, autoBet;
};

struct View {
    Ref<Dial> dial;
    /// By `Range`.
    std::array<SideView, 2> sides;
    Ref<Slider> rotationSlider;
    Ref<Button> plusslider_Button, minusslider_Button;
    Stepper stake;
    Ref<Toggle> autoSwitch;
    Ref<Button> autoBet_Stop, AutoBetCustomize_Button;
    Ref<Node> SelectplayRounds_Object;
    /// One for each of `roundCounts`.
    std::vector<Ref<Button>> setrounds_Buttons;
    Ref<Label> balance_text, win_text;
    Ref<Node> winningui_Object;
    Ref<Label> winninguiAmount_Text, winninguiMultiplier_Text;
    Ref<Particles> sparks;
};

/// The split and what each side pays, the round on the dial, and the counted or endless run of such rounds.
class GameManager : public Component {
public:
    GameManager(Cabinet cabinet, View view);

private:
    void SetInitialUI(const GameData& data);
    void UpdateBalanceDisplay(double balance);
    void HandleSliderChanged(float share);
    void AdjustSlider(bool up);
    double CalculateMultiplier(Range range) const;
    void ShowStake();
    /// The auto switch: in manual mode the controls come back on.
    void SetAutoMode(bool on);
    void ShowAutoButtons(bool on);
    void SelectBetRounds();
    void SelectAutoBetRounds(int index);
    /// On the stop button.
    void ShowRoundsLeft(int count);
    void ToggleUI(bool on);
    /// A round's end: the server's newest balance.
    void ShowServerBalance();
    bool CoversBet() const { return cabinet.session->ServerBalance() >= bets.Value(); }
    void LowBalance();

    void SendBetData(Range range);
    void StartRound(Range range);
    Routine AccumulateResult(Range range);
    void ShowWin(double amount, double multiplier);
    void EndRound();
    Routine StartAutoBet(Range range);
    void StopAutoBet();

    Cabinet cabinet;
    View view;
    GameData gameData;
    Ladder bets;
    double Selectedx = 0;
    /// By `Range`, for `Selectedx`.
    std::array<double, 2> multipliers{};
    /// Without one a run goes on until it is stopped.
    std::optional<int> autoBetTotalCount;
    RoutineHandle round, run;
};

} // namespace Platform::Games::OT_MIRAJ
