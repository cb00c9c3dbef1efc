#pragma once

#include "Messages.h"
#include "kit/keno/Table.h"

namespace Platform::Games::KN_SOBE {

/// The panel beside the grid: the tabs, the bet, the mine count, the stop limits and the start button; and the toast.
/// It holds the player's choices, and plays no round.
class UIManager : public Component {
public:
    UIManager(Node& panel, Keno::Table table);

    void SetInitData(const std::vector<double>& bets);
    void UpdateBalanceDisplay();
    void ShowTab(bool isAuto);
    void SetStartButtonText(std::string_view text) { StartBet->label->SetText(text); }
    void ShowToast(std::string_view message);

    int BetIndex() const { return BetAmountDropDown->Value(); }
    double Stake() const { return bets.empty() ? 0 : bets[std::size_t(BetIndex())]; }
    int MineCount() const { return int(RoundHalfEven(MinesSlider->Value())); }
    /// Both are 0 for no limit.
    double ProfitLimit() const { return LimitOf(*StopOnProfitText); }
    double LossLimit() const { return LimitOf(*StopOnLossText); }

    Ref<Button> ManualBtn, AutoBtn, StartBet;
    /// Over the settings, while a round or a run is in progress.
    Ref<Node> SettingsBlocker;
    Event<> onMineCountChanged;

private:
    /// The mine count is taken from the slider as the scene starts, with the sound of its change.
    void Start() override { MinesSlider->onValueChanged.Raise(MinesSlider->Value()); }
    void BuildTabs(Node& panel);
    void BuildMineCount(Node& panel);
    void BuildStopLists(Node& panel);
    void ShowMineCount();
    void ChangeStoplossDropdownVal();
    double LimitOf(const Dropdown& list) const;

    Keno::Table table;
    std::vector<double> bets;
    Ref<Node> toglePanel, StopPanels, ManualHint, toastImage;
    Ref<Dropdown> BetAmountDropDown, StopOnProfitText, StopOnLossText;
    Ref<Slider> MinesSlider;
    Ref<Label> DiamondAmount, BombAmount, playerBalanceText, toastText;
};

} // namespace Platform::Games::KN_SOBE
