#include "Game.h"

namespace Platform::Games::SL_DUVA {

void AudioController::ToggleMute(bool toggle, const std::string& type) {
    isForceMuted = false;
    for (const Ref<AudioSource>& source : Group(type)) ApplyUserMute(source, toggle);
}

void AudioController::ApplyUserMute(const Ref<AudioSource>& source, bool mute) {
    if (!source) return;
    source->mute = mute;
    preFocusMuteState[source.Get()] = mute;
}

} // namespace Platform::Games::SL_DUVA
