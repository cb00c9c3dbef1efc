#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_PEXU {

using namespace Kit;

/// The frames' picture from clear to whole. `fade` is the picture's last fade, which this one replaces.
Tween FadeFramesIn(ImageAnimation& animation, Tween& fade, float seconds);
/// The frames' picture to clear, and then their node off.
Tween FadeFramesOut(ImageAnimation& animation, Tween& fade, float seconds);

} // namespace Platform::Games::SL_PEXU
