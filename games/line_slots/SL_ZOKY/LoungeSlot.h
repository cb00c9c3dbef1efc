#pragma once

#include "SceneLines.h"
#include "SuitcaseBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_ZOKY {

using namespace Kit;
using namespace Kit::LineSlot;

/// The lounge's round, without free spins: the jackpot's popup first, then either the suitcases or the tier of the
/// win. The balance shows the spin's own answer, over a balance pushed after it, while the suitcases open, and their
/// last answer's once the belt has closed.
class LoungeSlot : public SlotBehaviour {
public:
    LoungeSlot(const Cabinet& cabinet, SlotOptions options, UIManager& uiManager, AudioController& audioController,
               SceneLines& lines, CompanionOverlays& overlays);

    enum SymbolId { bonus = 8, wild = 9, scatter = 10, jackpot = 11 };

private:
    void Awake() override;

    struct Bets : BetsOf<LoungeSlot> {
        using BetsOf::BetsOf;
        void ShowFirstTexts() override;
    };

    struct Lines : LinesOf<LoungeSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
        void StartGameAnimation(Cell cell) override;
        void ClearWins() override;
    };

    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;
    Routine PlayBonus() override;
    float PauseAfterRound(bool failed) const override;

    struct Awards : AwardsOf<LoungeSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override;
    };

    Ref<UIManager> uiManager;
    Ref<AudioController> audioController;
    Ref<BonusController> _bonusManager;
    Ref<SceneLines> lines;
    Ref<CompanionOverlays> overlays;
};

} // namespace Platform::Games::SL_ZOKY
