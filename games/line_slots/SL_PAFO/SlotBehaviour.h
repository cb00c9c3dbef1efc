#pragma once

#include "AnimationController.h"
#include "BonusController.h"
#include "UIManager.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_PAFO {

/// The moon garden's own pieces beside the template's.
struct MoonParts {
    /// The cells that the player reads, over the strips.
    BoardCells m_ShowTempImages;
    Ref<AnimationController> m_AnimationController;
    Ref<UIManager> uiManager;
    /// Shown while the bet row waits for a round.
    Ref<Node> m_Deactivated_BetPanel;
    PassageParts passage;
};

/// Four strips of four rows that spin while the board's own cells hide; when the result comes, the cells show it row
/// by row at the chosen pace, and the strips stop behind them. Lotus symbols stay for a number of spins, bonus symbols
/// freeze for a whole run of free spins, and a moon mystery may turn into prizes as the run ends.
class SlotBehaviour : public LineSlot::SlotBehaviour {
public:
    SlotBehaviour(const Cabinet& cabinet, LineSlot::SlotOptions options, MoonParts parts);

    /// From the free-spin popup: the run starts, unless it runs already.
    void FreeSpin(int spins);
    void SetSpeed(SpinSpeed mode);

    // What the bonus controller works with.

    const MoonResult& Result() const { return moon; }
    const std::vector<double>& Bets() const { return initialData.gameData.bets; }
    int Bet() const { return BetCounter; }
    bool InFreeSpins() const { return IsFreeSpin(); }
    bool CheckEndTraversal() const { return m_CheckEndTraversal; }
    BoardCell& CellAt(Cell cell) { return parts.m_ShowTempImages.at(cell.reel).at(cell.row); }
    /// The board of the free spins as they begin, without pauses.
    void InitializeBonusSlot();
    void InitBonusTween();
    Routine StopBonusTween();
    /// The win and the balance, both the server's.
    void BalanceUpdate();
    void ResetSlotsSymbolSize();
    /// The spin that the moon mystery asks for as the run ends; it stakes nothing.
    Routine MoonSpin();
    std::vector<Sticky> m_Sticky;

    static constexpr float cellSize = 230;
    /// The reel driver's instruction in the win text as a spin starts.
    static constexpr std::string_view instruction = "GOOD LUCK!";

private:
    void Awake() override;
    void Update() override;

    struct BetSteps : LineSlot::BetsOf<SlotBehaviour> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
        void ChangeBet(bool up) override;
        void MaxBet() override;
    };

    LineSlot::SpinResult ReadResult(const Json& message) override;
    Routine Round() override;

    struct ReelSteps : LineSlot::ReelsOf<SlotBehaviour> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
        void PlaceResult() override;
    };

    Routine Tail() override;
    Routine EndFailedRound() override;
    float PauseAfterRound(bool failed) const override;

    struct Awards : LineSlot::AwardsOf<SlotBehaviour> {
        using AwardsOf::AwardsOf;
        std::optional<LineSlot::WinTier> WinTierOfResult() const override;
    };

    /// The spin's wait after the result, and its shortest turn, by pace.
    Routine HoldByPace();
    void StopLevelOrderTraversal();
    Routine LevelOrderTraversal(bool immediate);
    int ShownId(Cell cell) const;
    void PopulateResult();
    void ResetAllAnimations();
    void PlayFeatureAnimation();

    struct Lines : LineSlot::LinesOf<SlotBehaviour> {
        using LinesOf::LinesOf;
        void StartGameAnimation(Cell cell) override;
    };

    void StopGameAnimation();
    Routine FreeSpinRun();
    void ShowCellsAsTheyWere();

    MoonParts parts;
    Ref<BonusController> _bonusManager;
    InitFeatures initFeatures;
    MoonResult moon;
    SpinSpeed speed = SpinSpeed::Rabbit;
    float m_Speed = 0.4f;
    bool m_CheckEndTraversal = true;
    bool freeSpinsStarted = false;
    bool jackpotEndedRun = false;
    float SpinDelay = 0.2f;
    std::vector<Ref<ImageAnimation>> TempList;
};

} // namespace Platform::Games::SL_PAFO
