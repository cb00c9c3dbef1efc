#pragma once

#include "kit/slot_controller/Hud.h"

namespace Kit::Ack {

/// The spins still to come after the running one, on the bar's auto-spin stop button; 0 once auto spin ends.
class AutoSpinsLeft {
public:
    explicit AutoSpinsLeft(const Controller::Hud& hud);

    /// `remaining` counts the spin that starts now.
    void Show(int remaining) const;
    void Clear() const { autoSpinText->SetText("0"); }

    Ref<Label> autoSpinText;
};

} // namespace Kit::Ack
