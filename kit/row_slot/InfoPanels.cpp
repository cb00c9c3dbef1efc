/*
 * Alternates two sets of images without end: each stands for four seconds and then gives way to
 * the other in a one-second fade, about ten seconds a round. `InfoFadeLoop` awaits `CrossFade`,
 * which moves the alphas frame by frame.
 */
#include "kit/row_slot/InfoPanels.h"

namespace Kit::Row {

void InfoPanels::SetAlpha(const std::vector<Ref<Image>>& images, float alpha) {
    for (const Ref<Image>& image : images)
        if (image) image->SetAlpha(alpha);
}

Routine InfoPanels::CrossFade(std::vector<Ref<Image>> outA, std::vector<Ref<Image>> outB, std::vector<Ref<Image>> inA,
                              std::vector<Ref<Image>> inB, float duration) {
    // The frame on which the fade starts already counts its own time, so that the pages move from that frame on.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Clock::DeltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        SetAlpha(outA, 1 - t);
        SetAlpha(outB, 1 - t);
        SetAlpha(inA, t);
        SetAlpha(inB, t);
        co_await NextFrame();
    }
    // The exact end values are set here as well, so that a duration of zero, which skips the loop,
    // still swaps the pages.
    SetAlpha(outA, 0);
    SetAlpha(outB, 0);
    SetAlpha(inA, 1);
    SetAlpha(inB, 1);
}

Routine InfoPanels::InfoFadeLoop() {
    const Cabinet& c = cabinet;
    for (;;) {
        SetAlpha(c.lInfo1, 1);
        SetAlpha(c.RInfo1, 1);
        SetAlpha(c.lInfo2, 0);
        SetAlpha(c.RInfo2, 0);
        co_await Wait(4);
        co_await CrossFade(c.lInfo1, c.RInfo1, c.lInfo2, c.RInfo2, 1);
        co_await Wait(4);
        co_await CrossFade(c.lInfo2, c.RInfo2, c.lInfo1, c.RInfo1, 1);
    }
}

} // namespace Kit::Row
