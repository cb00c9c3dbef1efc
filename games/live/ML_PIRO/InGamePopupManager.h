#pragma once

#include "Table.h"

namespace Platform::Games::ML_PIRO {

/// The level popup with its table of limits, and the move to another level's room.
class InGamePopupManager : public Component {
public:
    InGamePopupManager(Node& layer, Table& table);

    void SetInitialGameData(const GameData& data);
    /// Makes it the level that is played, and shows its limits on the board.
    void ShowLevel(const std::string& level);
    /// After a refused join. No room is entered then, so that any level can be confirmed.
    void AbandonSwitch();

    /// Between the answer to "HOME" and that to the next join.
    bool isHome = false;

private:
    void BuildLevelButtons();
    void OpenLevelPopup();
    void CloseLevelPopup();
    void LevelButtonClicked(const std::string& level);
    void ConfirmLevelSelection();
    void RefreshBetLimits();
    void MarkLevel(const std::string& level);
    void FadeScrollbarFrom(float alpha);
    Routine SwitchLevel();

    Table& table;
    GameData gamedata;
    Ref<Node> backdrop, LevelSelectionPopup;
    Ref<Label> limitsText;
    Ref<ScrollView> scrollRect;
    /// Where the table's content stood at the last report: the view also reports its first layout, which is no scroll.
    Vec2 scrolledTo{0, 0};
    std::string currentLevel = "casual", SelectedButton = "casual";
    bool wasRefused = false;
    RoutineHandle switching;
};

} // namespace Platform::Games::ML_PIRO
