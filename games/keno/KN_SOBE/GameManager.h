#pragma once

#include "OptionBtn.h"
#include "UIManager.h"

namespace Platform::Games::KN_SOBE {

/// Plays the grid: manual rounds with their cash-out, and auto-bet runs over the marked cells.
class GameManager : public Component {
public:
    /// `optionsBtn` are the cells in grid order; `gridBlocker` lies over them.
    GameManager(Keno::Table table, UIManager& ui, std::vector<Ref<OptionBtn>> optionsBtn, Node& gridBlocker);

private:
    /// The start button's four meanings: start and cash out, start and stop auto-bet.
    void Startbet();
    void ToggleAuto(bool chosen);
    /// Opens the low-balance popup when it does not.
    bool BalanceCoversStake();
    Task<Payload> AccumulateResult(std::string kind);
    void RevealGrid(const Payload& result);
    void SetOptionintractable(bool on);
    void HardReset();

    void StartManualRound();
    void OnoptionClicked(int number);
    void Ask(std::string kind);
    Routine TakeAnswer(std::string kind, int picked);
    void EndManualRound();

    void ToggleMark(OptionBtn& cell);
    std::vector<int> MarkedCells() const;
    Routine Autobet();
    Routine AutoRounds();
    void checkForStopLoss(double profit);
    void StopAutoLoop();

    Keno::Table table;
    Ref<UIManager> ui;
    std::vector<Ref<OptionBtn>> optionsBtn;
    Ref<Node> RaycastBlocker;
    std::vector<int> selectedOptions;
    Timer pendingReset;
    bool isAuto = false;
    bool isbetInProgress = false;
    bool autoLooping = false;
};

} // namespace Platform::Games::KN_SOBE
