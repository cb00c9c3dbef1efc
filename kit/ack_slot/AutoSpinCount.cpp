#include "kit/ack_slot/AutoSpinCount.h"

namespace Kit::Ack {

AutoSpinsLeft::AutoSpinsLeft(const Controller::Hud& hud)
    : autoSpinText(
          Text(hud.AutoSpinStop_Button->GetNode(), "Left", {.at = {0, -62}, .size = {90, 32}, .fontSize = 26})) {}

void AutoSpinsLeft::Show(int remaining) const { autoSpinText->SetText(std::to_string(std::max(0, remaining - 1))); }

} // namespace Kit::Ack
