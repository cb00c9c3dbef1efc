#pragma once

#include "kit/widgets/Pulse.h"

namespace Kit::CardGamble {

/// A gamble that a slot offers after a win and takes away as the next spin starts.
class OfferedGamble {
public:
    virtual void Offer() = 0;
    /// Also closes a table that is open, for a gamble whose table a spin closes.
    virtual void Withdraw() = 0;

protected:
    ~OfferedGamble() = default;
};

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
