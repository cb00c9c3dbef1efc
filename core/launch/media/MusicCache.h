#pragma once

// The lobby's tracks, each downloaded once into "MusicCache" under the private folder.

#include "core/services/api/FeatureRecords.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Routine.h"

namespace Platform::Core::MusicCache {

/// Empty, with the reason logged, when the track cannot be had. A download that is stopped leaves no file.
Task<AudioClip> Load(BackgroundMusicData track);

} // namespace Platform::Core::MusicCache
