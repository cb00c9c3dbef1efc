/*
 * Plays the music, the wheel loop and the short clips through three sources on one node, all made
 * in Awake. Mute changes reach the three together, while focus changes act on the two loops alone.
 */
#include "core/launch/minigames/MiniGameAudioController.h"

#include "core/launch/media/AudioManager.h"

namespace Platform::Core {

void MiniGameAudioController::Awake() {
    bgMusic = AddLoop("mini/music", bgMusicVolume);
    wheelLoop = AddLoop("sfx/spin-loop", wheelLoopVolume);
    sfxSource = GetNode().Add<AudioSource>();
    // Without a lobby audio manager the stored preference decides, and a missing preference counts
    // as not muted.
    const auto lobbyAudio = AudioManager::Instance();
    SetMuted(lobbyAudio ? lobbyAudio->IsMuted() : Preferences::GetInt("Platform_Audio_Muted", 0) == 1);
    AudioManager::OnMuteStateChanged.Add(this, &MiniGameAudioController::SetMuted);
}

MiniGameAudioController::LoopedSound MiniGameAudioController::AddLoop(std::string_view clipName, float volume) {
    AudioSource& source = GetNode().Add<AudioSource>(Assets::GetClip(clipName), true);
    source.volume = volume;
    return {source};
}

void MiniGameAudioController::SetMuted(bool muted) {
    for (const Ref<AudioSource>& source : {bgMusic.source, wheelLoop.source, sfxSource}) source->mute = muted;
}

void MiniGameAudioController::PlayOneShotSfx(std::string_view clipName, float volume) {
    // A muted clip is skipped, not played silently, so unmuting cannot bring in its tail.
    if (!sfxSource->mute) sfxSource->PlayOneShot(Assets::GetClip(clipName), volume);
}

void MiniGameAudioController::OnApplicationFocus(bool focused) {
    bgMusic.FollowFocus(focused);
    wheelLoop.FollowFocus(focused);
}

void MiniGameAudioController::LoopedSound::Start() const {
    if (!source->IsPlaying()) source->Play();
}

void MiniGameAudioController::LoopedSound::Stop() {
    // Without this, a loop stopped while focus was away would be resumed when focus comes back.
    wasPausedByFocus = false;
    source->Stop();
}

void MiniGameAudioController::LoopedSound::FollowFocus(bool focused) {
    if (focused) {
        // The exchange spends the mark even when the source is muted, so a loop muted in the
        // meantime stays paused until it is started again.
        if (std::exchange(wasPausedByFocus, false) && !source->mute) source->UnPause();
    } else if (source->IsPlaying()) {
        source->Pause();
        wasPausedByFocus = true;
    }
}

} // namespace Platform::Core
