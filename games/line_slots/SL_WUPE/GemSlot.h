#pragma once

#include "kit/card_gamble/GambleController.h"
#include "kit/line_slot/PickBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_WUPE {

using namespace Kit;
using namespace Kit::LineSlot;
using Kit::CardGamble::GambleController;

/// Nine lines over a random opening grid. The stake leaves the balance at once and stays gone after a loss; a win
/// counts the balance and the win up to the server's in half a second, under its popup or its bonus, and the round
/// ends without waiting for the count. Winning cells light up, no line is drawn.
/// Gems break in the bonus, and a win of a manual round may be doubled on a card.
class GemSlot : public SlotBehaviour {
public:
    GemSlot(const Cabinet& cabinet, SlotOptions options, Button& offer);

private:
    /// Starting and stopping auto spin each sound the spin button, as a spin does.
    struct Runs : RunsOf<GemSlot> {
        using RunsOf::RunsOf;
        void AutoSpin() override;
        void StopAutoSpin() override;
    };

    void Awake() override;
    SpinResult ReadResult(const Json& message) override;

    struct Lines : LinesOf<GemSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
        /// A win that still counts up lands on the server's figures, from which the next stake counts down.
        void ClearWins() override;
    };

    Routine Tail() override;
    Json GamblePayload(std::string_view event) const;
    /// Counts the balance and the win texts from what they show to the last answer's balance and the round's win.
    void UpdateBalanceAndTotalWin();

    Ref<Button> offer;
    Ref<GambleController> gamble;
    Ref<PickBonus> gems;
    Tween BalanceTween, WinTween;
};

} // namespace Platform::Games::SL_WUPE
