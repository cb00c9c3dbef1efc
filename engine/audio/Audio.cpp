/*
 * Keeps the master volume and the pause flag as overrides tied to an owner, and owns the one Mixer
 * opened for the machine's device. Sources read the settings back whenever they work out their
 * gain or position.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Math.h"
#include "engine/base/Override.h"

namespace Engine::Audio {
namespace {

Override<float> masterVolume{1};
Override<bool> listenerPaused{false};
std::unique_ptr<Mixer> mixer;

} // namespace

void SetMasterVolume(Owner owner, float volume) { masterVolume.Set(std::move(owner), Clamp01(volume)); }
float MasterVolume() { return masterVolume.Get(); }

void SetPaused(Owner owner, bool paused) { listenerPaused.Set(std::move(owner), paused); }
bool IsPaused() { return listenerPaused.Get(); }

Event<Played>& OnPlayed() {
    static Event<Played> played;
    return played;
}

Result<> OpenDevice() {
    // Opening again while a device is open succeeds and changes nothing.
    if (mixer) return {};
    Result<std::unique_ptr<Mixer>> opened = Mixer::OpenDevice();
    if (!opened) return Failure{opened.Error()};
    mixer = *std::move(opened);
    return {};
}

void CloseDevice() { mixer.reset(); }

} // namespace Engine::Audio
