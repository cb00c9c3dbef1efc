#pragma once

#include "kit/audio/GameAudio.h"

namespace Platform::Games::SL_MIXO {

/// The one piece of the free games and the hold-and-spin, started from its beginning even where it already plays.
inline void PlayFeatureMusic(Kit::GameAudio& audio) {
    audio.StopSource("music");
    audio.Play("feature-music");
}

} // namespace Platform::Games::SL_MIXO
