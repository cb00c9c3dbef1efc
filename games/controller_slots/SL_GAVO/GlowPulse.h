/*
 * Compares the button's state with the last one seen on each frame, and swaps the tween only when
 * it has changed.
 */
#pragma once

#include "Messages.h"

namespace Platform::Games::SL_GAVO {

/// Makes a glow breathe while a button can be pressed, and fades it out while it cannot.
class GlowPulse : public Component {
public:
    GlowPulse(Image& glowImage, Button& trackedButton) : glowImage(glowImage), trackedButton(trackedButton) {}

private:
    static constexpr float minAlpha = 0.35f;
    static constexpr float maxAlpha = 0.9f;
    static constexpr float pulseDuration = 0.8f;
    static constexpr float fadeDuration = 0.25f;

    void Update() override {
        const bool interactable = trackedButton->IsInteractable();
        if (std::exchange(lastInteractable, interactable) == interactable) return;
        // The running tween may be the endless swing, which would go on setting the alpha against
        // the new fade.
        tween.Kill();
        tween = Fade(interactable ? maxAlpha : 0, fadeDuration);
        if (interactable)
            tween.OnComplete([this] { tween = Fade(minAlpha, pulseDuration).SetLoops(Tween::endless, Loop::Yoyo); });
    }
    Tween Fade(float alpha, float seconds) {
        return Tweens::Fade(*glowImage, alpha, seconds).SetEase(Ease::InOutSine).SetOwner(this);
    }

    Ref<Image> glowImage;
    Ref<Button> trackedButton;
    Tween tween;
    // Matches a glow that starts out dark: a button that is interactable on the first frame counts
    // as a change.
    bool lastInteractable = false;
};

} // namespace Platform::Games::SL_GAVO
