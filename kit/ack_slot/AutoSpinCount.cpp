/*
 * Keeps a number on the bar's auto-spin stop button, which the overrides rewrite alongside the
 * base class's own handling.
 */
#include "kit/ack_slot/AutoSpinCount.h"

#include "kit/slot_controller/Hud.h"

namespace Kit::Ack {

CountedAutoSpins::CountedAutoSpins(Controller::GameManager& manager)
    : AutoSpins(manager), autoSpinText(Text(Bar().AutoSpinStop_Button->GetNode(), "Left",
                                            {.at = {0, -62}, .size = {90, 32}, .fontSize = 26})) {}

void CountedAutoSpins::ShowSpinsLeft(int remaining) {
    // The spin now starting is taken off, so 10 shows 9 and 1 shows 0; the max keeps a 0 from
    // showing as -1.
    autoSpinText->SetText(std::to_string(std::max(0, remaining - 1)));
}

void CountedAutoSpins::ShowActive(bool active) {
    AutoSpins::ShowActive(active);
    if (!active) autoSpinText->SetText("0");
}

void CountedAutoSpins::Stop() {
    AutoSpins::Stop();
    ShowActive(false);
}

} // namespace Kit::Ack
