#pragma once

#include "BonusGame.h"
#include "LineButtons.h"
#include "kit/line_slot/LineCycle.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_PINWE {

/// What the scene gives the slot beside the cabinet.
struct CarnivalScene {
    Ref<Label> Jackpot_Text, WinDescription_text;
    Ref<SkeletalAnimController> Auto_Animation;
    Ref<Node> bonusSounds;
};

/// Thirty lines under the fairground lights. Wins light their cells at the places that the server names, one line
/// steadily and several in turn; a jackpot lights the whole window. Three levers open the lever bonus, and free spins
/// run while the server holds more than the interface counts.
class CarnivalSlot : public SlotBehaviour {
public:
    /// The numbered line buttons beside the window, and the lines that the bar's total bet counts.
    static constexpr int shownLines = 30;

    CarnivalSlot(const Cabinet& cabinet, SlotOptions options, CarnivalScene scene);

private:
    void Awake() override;

    struct Bets : BetsOf<CarnivalSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void TakeLaterInit() override;
        void RefreshPays() override;
        void ChangeBet(bool IncDec) override;
        /// Against `currentTotalBet`: the bar's total until a spin sets it on the server's lines.
        void CompareBalance() override;
        /// On the server's lines, whatever the bar shows.
        double CheckedTotalBet() const override;
        void TakePress() override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : ReelsOf<CarnivalSlot> {
        using ReelsOf::ReelsOf;
        Routine HoldReels() override;
    };

    Routine Tail() override;

    struct Lines : LinesOf<CarnivalSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
        void StartGameAnimation(Cell cell) override;
        void ClearWins() override;
    };

    void StopGameAnimation();
    Routine CheckWinPopups();
    Routine StartBonus();

    void BuildHighlights();
    void FetchLines(const std::vector<PayLine>& server);
    void shuffleInitialMatrix();
    void ToggleBoxes(const std::vector<std::vector<int>>& positions, bool on);
    void ToggleBox(Cell cell, bool on);
    Routine slotLineAnim();
    void ShowFreeSpinObjects(bool shown);

    struct Runs : RunsOf<CarnivalSlot> {
        using RunsOf::RunsOf;
        /// Plays the opening motion of auto spin, then starts it.
        void AutoSpin() override;
        /// The bet's buttons are away through a free-spin run.
        Routine AnnounceFreeSpins(int spins, int extra, bool retriggered) override;
        void EndFreeSpinRun() override;
    };

    CarnivalScene scene;
    Ref<AudioController> audioController;
    Ref<UIManager> uiManager;
    Ref<BonusGame> _bonusManager;
    /// By reel, then row: each cell's highlight.
    std::vector<std::vector<Ref<SkeletalAnimController>>> highlights;
    /// The highlights that `StartGameAnimation` lit.
    std::vector<Ref<SkeletalAnimController>> TempList;
    RoutineHandle lineCycle;
    Timer autoSparkle;

    Features initFeatures;
    /// The total bet of the pays on show, which a pushed balance is checked against: max bet leaves it until the next
    /// change of bet or the next spin.
    double currentTotalBet = 0;
    /// The server's lines, by their number from 1.
    std::map<int, PayLine> lines;
    /// Of the last result; none before the first.
    std::vector<LineWin> lineWins;
    State state;
};

} // namespace Platform::Games::SL_PINWE
