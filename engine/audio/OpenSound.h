#pragma once

#include "engine/media/Decoders.h"

namespace Engine {

/// Ogg, WAV and MP3 are read by libsndfile; only what that refuses, such as AAC, loads the media module.
Result<std::unique_ptr<SoundReader>> OpenSound(Encoded file);

} // namespace Engine
