#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_WUXA {

using namespace Kit;

/// A symbol's rig whose time is set from outside, so that every winning symbol moves in step with one clock and a
/// loop lasts as long as the caller says, whatever the animation's own length.
class SymbolAnimation : public Component {
public:
    explicit SymbolAnimation(RigGraphic& graphic) : graphic(graphic) {}

    /// False, and nothing shown, when the rig has no animation to play.
    bool BeginSynchronizedPlayback(const Rig& rig);
    void SetSynchronizedTime(double elapsed, float loopDuration);
    void Stop();

private:
    Ref<RigGraphic> graphic;
    Ref<RigPlayback> playback;
};

} // namespace Platform::Games::SL_WUXA
