#pragma once

#include "kit/Kit.h"

namespace Kit {

struct PressScaling {
    float pressed = 0.8f;
    /// Takes `pressed` as a factor on the scale at rest, and counts a release in the margin that the shrinking has
    /// uncovered as a click.
    bool relative = false;
    /// A factor for while the pointer is over the button.
    float hovered = 1;
    /// A button that takes no input keeps its scale as the pointer comes and goes.
    bool hoversOnlyWhenInteractable = false;
    /// Of the swell as the pointer comes and of the return as it goes.
    Ease hoverEase = Ease::OutBack;
    float duration = 0.2f;
    /// Of the return as a press ends: 0 takes `duration`.
    float releaseDuration = 0;
    Ease releaseEase = Ease::OutQuad;
    /// Without it a press and its release leave the scale to the pointer's coming and going.
    bool followsPress = true;
    /// Springs back on release also when the button has stopped taking input while it was held; without it such a
    /// button stays where the press left it.
    bool releasesWhenNotInteractable = false;
    /// Shrinks on a press also when the button takes no input.
    bool pressesWhenNotInteractable = false;
    /// Springs back as the pointer leaves the button during a press, in `exitDuration` (0 takes `duration`).
    bool returnsOnExit = false;
    float exitDuration = 0;
};

/// Shrinks the button on its node while it is pressed, in place of the button's own slight swell.
class ButtonAnimator : public Component, public PointerHandler {
public:
    static constexpr bool copyable = true;

    explicit ButtonAnimator(PressScaling scaling = {}) : scaling(scaling) {}

private:
    void Start() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent& event) override;
    void ScaleTo(float scale, Ease ease = Ease::OutQuad, float seconds = 0);
    bool Hovers();

    PressScaling scaling;
    std::optional<float> originalScale;
    /// Between a press that shrank the button and its release.
    bool held = false;
    Tween tween;
};

} // namespace Kit
