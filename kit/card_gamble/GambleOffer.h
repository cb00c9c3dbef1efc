#pragma once

#include "kit/widgets/Pulse.h"

namespace Kit::CardGamble {

/// The slot screen's gamble button while a win may be staked: it swells to `scale` in `seconds` and sinks back,
/// endlessly, and takes taps. Withdrawn, it rests at its own size and takes none.
class GambleOffer {
public:
    explicit GambleOffer(Button& button, float scale = 1.18f, float seconds = 1);

    Button& GetButton() const { return *button; }
    /// The pulse alone; the button's interactivity stays as it is.
    void GambleTweeningAnim(bool IsStart);
    void Offer();
    void Withdraw();
    bool IsOffered() const;

private:
    Ref<Button> button;
    Ref<Pulse> pulse;
    float scale, seconds;
};

} // namespace Kit::CardGamble
