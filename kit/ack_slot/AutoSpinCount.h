#pragma once

#include "kit/slot_controller/AutoSpins.h"

namespace Kit::Ack {

/// Auto spin that counts on the bar's auto-spin stop button ("Left") the spins still to come after the one that
/// starts, and writes 0 there once it ends. The game manager's `autoSpins`:
///
///     autoSpins = std::make_unique<Ack::CountedAutoSpins>(*this);
///
/// A game whose auto spin also paces or stops otherwise derives its own from
/// `Controller::AutoSpinsOf<Manager, Ack::CountedAutoSpins>`.
class CountedAutoSpins : public Controller::AutoSpins {
public:
    explicit CountedAutoSpins(Controller::GameManager& manager);

    /// `remaining` counts the spin that starts now.
    void ShowSpinsLeft(int remaining) override;
    void ShowActive(bool active) override;
    /// The auto-stop button goes at once, and the auto-spin button is back, while the spin under way runs on.
    void Stop() override;

    const Ref<Label> autoSpinText;
};

} // namespace Kit::Ack
