#pragma once

#include "engine/base/Event.h"
#include "engine/base/Result.h"

#include <string>

/// What holds for every `AudioSource` at once.
namespace Engine::Audio {

/// Both settings hold for as long as `owner` lives, so a game that muted itself leaves the lobby audible.
void SetMasterVolume(Owner owner, float volume);
float MasterVolume();
void SetPaused(Owner owner, bool paused);
bool IsPaused();

struct Played {
    std::string clip;
    /// As heard: 0 when the source is muted or the master volume is 0.
    float volume = 1;
    bool loop = false;
    /// Seconds into the clip.
    double at = 0;
};
/// Raised for every sound that starts, with or without a device.
Event<Played>& OnPlayed();

/// For the host, before the first scene. When it fails, or is never called, everything runs on in silence.
Result<> OpenDevice();
void CloseDevice();

} // namespace Engine::Audio
