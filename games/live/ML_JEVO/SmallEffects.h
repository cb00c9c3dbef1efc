#pragma once

// A small look of the room that runs by itself once it is on a node: a picture that pops in, stays, fades and comes
// again. The touch ripple and the ticker are the live rooms' own (kit/live_room), the frame animation kit/widgets'.

#include "kit/Kit.h"

namespace Platform::Games::ML_JEVO {
using namespace Kit;

/// Pops its node in, keeps it, fades it out and starts again, for as long as it is enabled.
class ImagePopupTween : public Component {
public:
    float popScale = 1.15f;
    float popTime = 0.2f;
    float visibleTime = 2.5f;
    float fadeTime = 0.4f;
    float loopDelay = 2;

private:
    void OnEnable() override;
    void OnDisable() override { loopTween.Kill(); }

    Tween loopTween;
};

} // namespace Platform::Games::ML_JEVO
