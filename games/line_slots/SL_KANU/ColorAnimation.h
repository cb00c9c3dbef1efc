#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_KANU {

using namespace Kit;

/// Swings the colour of the image on its node between two colours for as long as it is enabled.
class ColorAnimation : public Component {
public:
    ColorAnimation(Color color1, Color color2, float duration = 1)
        : color1(color1), color2(color2), duration(duration) {}

private:
    void OnEnable() override {
        Image& thisImage = GetNode().Require<Image>();
        thisImage.SetColor(color2);
        thisTween =
            Tweens::Colorize(thisImage, color1, duration).SetEase(Ease::Linear).SetLoops(Tween::endless, Loop::Yoyo);
    }
    void OnDisable() override { thisTween.Kill(); }

    Color color1, color2;
    float duration;
    Tween thisTween;
};

} // namespace Platform::Games::SL_KANU
