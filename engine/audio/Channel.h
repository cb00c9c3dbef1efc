#pragma once

#include "engine/audio/AudioClip.h"

#include <atomic>

namespace Engine {

/// One sound as its source wants it heard. The main thread writes, and the mixer's thread follows.
struct Channel {
    const AudioClip clip;
    const double startAt = 0;

    std::atomic<float> gain = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> paused = false;
    /// By the clock it has ended. The device, which runs a little behind, plays out what it has.
    std::atomic<bool> over = false;
    std::atomic<bool> stopped = false;
};

} // namespace Engine
