/*
 * Ties a button's pulse to its interactivity: offering starts the one and allows the other,
 * withdrawing undoes both, and whether a gamble is on offer is read back from the button, not from
 * a flag.
 */
#include "kit/card_gamble/GambleOffer.h"

namespace Kit::CardGamble {

GambleOffer::GambleOffer(Button& button, float scale, float seconds)
    : button(button), pulse(button.GetNode().GetOrAdd<Pulse>()), scale(scale), seconds(seconds) {}

void GambleOffer::GambleTweeningAnim(bool IsStart) {
    if (!IsStart) return pulse->StopPulse();
    pulse->StartPulse(scale, seconds, Ease::OutQuad);
}

void GambleOffer::Offer() {
    GambleTweeningAnim(true);
    button->SetInteractable(true);
}

void GambleOffer::Withdraw() {
    GambleTweeningAnim(false);
    button->SetInteractable(false);
}

bool GambleOffer::IsOffered() const { return button->IsInteractable(); }

} // namespace Kit::CardGamble
