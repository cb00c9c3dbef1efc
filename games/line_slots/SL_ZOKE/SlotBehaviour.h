#pragma once

#include "AnimationController.h"
#include "UIManager.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_ZOKE {

enum class Priority { Eagle = 1, Lion = 2, Wolf = 3, Bear = 4, Buffalo = 5, Landscape = 6, Gold_Buffalo = 7 };

/// A large symbol's cell as it stood before the layout, to be put back at the next spin.
struct OrderingUI {
    Priority m_Priority = Priority::Eagle;
    int child_index = 0;
    Ref<Node> this_parent, current_object;
    Vec2 current_position{0};
};

struct CanyonParts {
    Ref<AnimationController> m_AnimationController;
    Ref<UIManager> uiManager;
    /// The herd that runs over the screen before free spins.
    Ref<Node> m_Stampede;
    Ref<ImageAnimation> stampedeFrames;
};

/// Six reels of four rows that pay on ways. The large creatures take cells of their own sizes and stand in front of
/// smaller ones; wins light over the reels; golden buffalo start free spins after a stampede.
class SlotBehaviour : public LineSlot::SlotBehaviour {
public:
    SlotBehaviour(const Cabinet& cabinet, LineSlot::SlotOptions options, CanyonParts parts);

    void FreeSpin(int spins);
    void OnBetClicked(int bet, double value);

    static constexpr std::string_view instruction = "HOLD ON TIGHT!";
    static constexpr Vec2 defaultCell{242, 185};
    static constexpr float postWinBannerDelay = 0.35f, noWinSpinDelay = 0.2f, stampedeSeconds = 2.2f;

private:
    void Awake() override;

    struct Bets : LineSlot::BetsOf<SlotBehaviour> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void OfferBets() override;
        void RefreshPays() override;
        std::string BalanceFormat(double amount) const override;
    };

    void Debit() override;
    LineSlot::SpinResult ReadResult(const Json& message) override;
    Routine Round() override;

    struct Lines : LineSlot::LinesOf<SlotBehaviour> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    struct ReelSteps : LineSlot::ReelsOf<SlotBehaviour> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
    };

    Routine Tail() override;
    float PauseAfterRound(bool failed) const override;

    void SlotControl(Cell cell, int id);
    void ResetRectSizes();
    void PrioritizeList();
    void ShowWildMultipliers();
    Routine StampedeRoutine();
    Routine FreeSpinSequence(int spins);
    Routine WaitForWins();

    CanyonParts parts;
    InitFeatures initFeatures;
    CanyonResult canyon;
    std::vector<OrderingUI> m_UI_Order;
    double freeSpinAccumulatedWin = 0;
    float SpinDelay = noWinSpinDelay;
    bool inSeries = false;
};

} // namespace Platform::Games::SL_ZOKE
