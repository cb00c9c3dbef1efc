#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Kit {

/// Until the animation shows frame `frame` (from 0) or a later one, is no longer playing, or is gone; with a
/// `limit`, at most that long on `clock`.
inline WaitUntil WaitForFrame(const ImageAnimation& animation, int frame, double limit = 1e30,
                              TimeBase clock = TimeBase::Game) {
    return WaitUntil([animation = Ref(&animation),
                      frame] { return !animation || !animation->IsPlaying() || animation->CurrentFrame() >= frame; },
                     limit, clock);
}

} // namespace Kit
