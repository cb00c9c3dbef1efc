#pragma once

#include "kit/widgets/HoldTimer.h"

namespace Kit {

/// Tells a short press of the button on its node from a long one. Listen here instead of to the button.
class HoldHandler : public Component, public PointerHandler {
public:
    explicit HoldHandler(float holdDuration = 3) : holdDuration(holdDuration) {}

    /// In game time, unless `clock` says otherwise.
    float holdDuration;
    /// Real time keeps the hold the same length whatever the game's time scale.
    TimeBase clock = TimeBase::Game;
    /// Released in time, without having left the button.
    Event<> onClick;
    /// Raised while the pointer is still down, or by a release at the very time; a later release raises nothing.
    Event<> onHold;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { hold.Cancel(); }
    void OnDisable() override { hold.Cancel(); }
    bool AcceptsInput() const;

    /// Pending for as long as the press can still be either.
    HoldTimer hold;
};

} // namespace Kit
