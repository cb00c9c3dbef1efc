#pragma once

#include "AudioController.h"
#include "kit/card_gamble/DrawGamble.h"
#include "kit/line_slot/PickBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_QOZU {

using namespace Kit;
using namespace Kit::LineSlot;
using Kit::CardGamble::DrawGamble;
using Kit::CardGamble::DrawMoment;

/// The server's lines, a breath before the reels turn and long stop checks; the cells that the server names light
/// on each winning line, and the reels are heard until the win has shown. Flags open the chests of the reef; a win of a
/// manual spin may be staked on a card, and the gamble's answers become the round's win and balance.
class ReefSlot : public SlotBehaviour {
public:
    static constexpr int bonusSymbol = 6;

    ReefSlot(const Cabinet& cabinet, SlotOptions options, Button& offer, AudioController& sound);

private:
    void Awake() override;

    struct ReelSteps : ReelsOf<ReefSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
    };

    /// A spin that the balance refuses clears the win as a round would.
    void RefuseSpin() override {
        ClearRoundWin();
        SlotBehaviour::RefuseSpin();
    }
    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;
    Json GamblePayload(std::string_view event) const;
    void SettleGamble(DrawMoment moment, double win, double balance);
    /// The session's balance and the round's win, in the general form.
    void updateBalance();

    /// The line-count pictures, of one to nine lines; the last is shown.
    std::vector<Sprite> Lines_Sprites;
    Ref<Button> offer;
    Ref<AudioController> sound;
    Ref<DrawGamble> gamble;
    Ref<PickBonus> chests;
};

} // namespace Platform::Games::SL_QOZU
