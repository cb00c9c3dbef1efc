/*
 * Applies the player's mute to each source of a group, ending a forced mute and overwriting the
 * remembered pre-focus state.
 */
#include "Game.h"

namespace Platform::Games::SL_DUVA {

void AudioController::ToggleMute(bool toggle, const std::string& type) {
    isForceMuted = false;
    for (const std::string& source : Group(type)) ApplyUserMute(source, toggle);
}

void AudioController::ApplyUserMute(const std::string& source, bool mute) {
    SetMuted(source, mute);
    preFocusMuteState[source] = mute;
}

} // namespace Platform::Games::SL_DUVA
