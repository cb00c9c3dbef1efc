#pragma once

#include "kit/widgets/HoldTimer.h"

namespace Platform::Games::SL_MIVA {

using namespace Kit;

/// The spin button's press: a tap spins once, and a hold of 2 s starts auto spin, whose release then spins nothing.
/// A press or a release while the button is locked counts for nothing.
class CustomBtn : public Component, public PointerHandler {
public:
    static constexpr float holdSeconds = 2;

    CustomBtn(Button& btn, std::function<void()> SpinAction, std::function<void()> AutoSpinACtion)
        : btn(btn), SpinAction(std::move(SpinAction)), AutoSpinACtion(std::move(AutoSpinACtion)) {}

private:
    void OnPointerDown(const PointerEvent&) override {
        if (!btn->AcceptsInput()) return;
        // A hold that started auto spin was let go while the button was locked; this press is a new one.
        triggerOnHoldAction = false;
        hold.Press(this, holdSeconds, [this] {
            triggerOnHoldAction = true;
            AutoSpinACtion();
        });
    }

    void OnPointerUp(const PointerEvent&) override {
        if (!btn->AcceptsInput()) return;
        const bool early = hold.Release();
        if (std::exchange(triggerOnHoldAction, false) || !early) return;
        SpinAction();
    }

    void OnDisable() override { hold.Cancel(); }

    Ref<Button> btn;
    std::function<void()> SpinAction, AutoSpinACtion;
    /// The press under way has started auto spin.
    bool triggerOnHoldAction = false;
    HoldTimer hold;
};

} // namespace Platform::Games::SL_MIVA
