#pragma once

#include "Board.h"
#include "UIManager.h"

namespace Platform::Games::SL_PAFO {

class SlotBehaviour;

/// The free spins' way in and way out; the way out holds the panel of the run's total.
struct PassageParts {
    Ref<Node> FreeSpinIntro, FreeSpinExit, ExitPanel;
    Ref<ImageAnimation> m_FreeSpinInitAnimation, m_FreeSpinExitAnimation;
    Ref<CanvasGroup> ExitGroup;
    Ref<Label> ExitTitle, ExitAmount;
};

/// The features on the board: lotus symbols that stay for their count of spins in the base game, bonus symbols that
/// freeze for a whole run of free spins, the moon mystery as a run ends, and the ways into and out of the run.
class BonusController : public Component {
public:
    BonusController(SlotBehaviour& slot, UIManager& ui, AudioController& audio, PassageParts passage);

    void StartStickyBonus();
    void StartFreezeBonus();
    /// Whether the cell is held; `count` also counts its spin, and lets it go once its spins are over.
    bool GetSticky(Cell cell, bool count);
    bool GetFreezed(Cell cell) const { return CheckSticky(cell); }
    bool CheckSticky(Cell cell) const;
    void ResetStickyBonus();
    void ResetBonus();

    /// The way in: 2 s of the intro, the bonus board, then the popup that starts the run.
    Routine FreeSpinInitAnimRoutine();
    /// The way out, with its title over the run's total; the moon mystery first when the last result asks for it.
    Routine FreeSpinExitAnimRoutine(std::string title);
    void FreeSpinInitAnimation(bool shown);
    void FreeSpinExitAnimation(bool shown);

    bool isMysteryRunning = false;
    static constexpr float introSeconds = 2, exitPanelSeconds = 4;

private:
    Routine StartMoonMysteryAndMystery();
    Routine NewMystery();
    static int MysteryId(const MysteryDatum& datum);

    Ref<SlotBehaviour> m_SlotBehaviour;
    Ref<UIManager> m_UIManager;
    Ref<AudioController> audioController;
    PassageParts passage;
    std::vector<Cell> m_ListOfMystery;
    bool isFreezeRunning = false;
};

} // namespace Platform::Games::SL_PAFO
