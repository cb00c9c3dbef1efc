#pragma once

#include "kit/Kit.h"

namespace Kit::Controller {

/// The flags through which the game manager, the reels and the features keep in step. They end with the scene.
class SpinState : public Component {
public:
    /// A paid spin is under way, with the free spins and follow-ups that it leads to.
    bool isSpinning = false;
    bool isAutoSpin = false;
    bool isFreeSpin = false;
    bool turboMode = false;
    /// The reels are to land as soon as they may.
    bool immediateStop = false;
};

} // namespace Kit::Controller
