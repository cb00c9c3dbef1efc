/*
 * Fades an animation's picture in or out through a tween that the caller keeps, killing the
 * previous one first so two fades do not drive the same alpha.
 */
#include "FrameFades.h"

namespace Platform::Games::SL_PEXU {

Tween FadeFramesIn(ImageAnimation& animation, Tween& fade, float seconds) {
    fade.Kill();
    animation.rendererDelegate->SetAlpha(0);
    return fade = Tweens::Fade(*animation.rendererDelegate, 1, seconds);
}

Tween FadeFramesOut(ImageAnimation& animation, Tween& fade, float seconds) {
    fade.Kill();
    return fade = Tweens::Fade(*animation.rendererDelegate, 0, seconds).OnComplete([node = Ref(animation.GetNode())] {
        node->SetActive(false);
    });
}

} // namespace Platform::Games::SL_PEXU
