#include "AudioManager.h"

namespace Platform::Games::SL_TOKRA {
namespace {

constexpr std::string_view PrefKeyMasterVol = "settings_master_volume";
constexpr std::string_view PrefKeyMuted = "settings_sound_muted";
/// The sources of the one-shots that carry a pitch of their own.
constexpr int pitchedSourceCount = 4;

} // namespace

AudioOptions AudioManager::Options() {
    using enum Cue::Kind;
    return {.cues = {{"music", {"music"}, Music, "music"},
                     {"feature-music", {"feature-music", "music"}, Music, "music"},
                     {"spin-loop", {}, Loop, "reserve"},
                     {"celebration", {}, Loop, "reserve"},
                     {"tension", {}, Loop, "ui"},
                     {"hover", {"click"}, Effect, "effects", 0.25f}},
            .storesLevels = true,
            .musicVolumeKey = "audio_music_volume",
            .sfxVolumeKey = "audio_sfx_volume",
            .musicEnabledKey = "settings_ambient_music",
            .sfxEnabledKey = "settings_sound_fx",
            .switchOnOnlyAtOne = true,
            .musicVolume = 0.5f,
            .sfxVolume = 1,
            // The listener follows the focus here, so that a return gives back the master level and the mute.
            .mutesWithoutFocus = false,
            // The main music is started here, over a shorter fade.
            .startsMusic = false,
            // The piece before falls silent over 0.45 of the time, then the next rises over the rest.
            .musicCrossfade = 0.5f,
            .musicFadesOutFirst = true,
            .musicFadeOutShare = 0.45f,
            .musicFadeInShare = 0.55f};
}

void AudioManager::Awake() {
    instance = this;
    masterVolume = Clamp01(Preferences::GetFloat(PrefKeyMasterVol, 0.5f));
    isForceMuted = Preferences::GetInt(PrefKeyMuted, 0) == 1;
    ApplyListener(true);
}

void AudioManager::Start() {
    if (audio->MusicEnabled()) PlayBgMusic();
}

void AudioManager::OnDestroy() {
    // The handle already tests false for a component on its way out.
    if (instance && instance.Get() != this) return;
    Preferences::Save();
    instance = nullptr;
}

// Each report sets the listener by its own word: focus back on a minimized window is heard, and so is a restore while
// focus is still away.
void AudioManager::OnApplicationFocus(bool focused) { ApplyListener(focused); }

void AudioManager::OnApplicationPause(bool paused) {
    if (paused) Preferences::Save();
    ApplyListener(!paused);
}

void AudioManager::ApplyListener(bool heard) {
    Audio::SetMasterVolume(this, heard && !isForceMuted ? masterVolume : 0);
}

void AudioManager::SetMusicEnabled(bool on) {
    if (on == audio->MusicEnabled()) return;
    audio->SetMusicEnabled(on);
    // Switched back on, it is always the main music, in free spins too.
    if (on) PlayBgMusic();
    else audio->StopSource("music");
}

void AudioManager::SetSfxEnabled(bool on) {
    if (on == audio->SfxEnabled()) return;
    audio->SetSfxEnabled(on);
    if (on) return;
    StopReelSpinLoop();
    StopTensionBuilder();
    StopWinTypePopupOpen();
}

void AudioManager::SetMusicVolume(float volume) { audio->SetMusicVolume(Clamp01(volume)); }
void AudioManager::SetSfxVolume(float volume) { audio->SetSfxVolume(Clamp01(volume)); }

void AudioManager::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
    Preferences::SetFloat(PrefKeyMasterVol, masterVolume);
    ApplyListener(true);
}

void AudioManager::SetMuteAll(bool muted) {
    if (muted == isForceMuted) return;
    isForceMuted = muted;
    Preferences::SetInt(PrefKeyMuted, muted ? 1 : 0);
    ApplyListener(true);
}

void AudioManager::PlayBgMusic() { PlayMusic(false, 0.4f); }

void AudioManager::PlayFeatureBg() { PlayMusic(true, 0.5f); }

void AudioManager::StopFeatureBg() {
    if (inFeature) PlayMusic(false, 0.5f);
}

void AudioManager::PlayMusic(bool feature, float crossfade) {
    // Music that is off stays stopped, and takes no piece of its own: switched on, it starts the main one.
    if (!audio->MusicEnabled()) return audio->StopSource("music");
    inFeature = feature;
    audio->PlayMusic(feature ? "feature-music" : "music", crossfade);
}

void AudioManager::PlayWithPitch(std::string_view cue, float variation, float volume) {
    if (!audio->SfxEnabled()) return;
    const std::string source = NextPitchedSource();
    audio->Source(source).pitch = 1 + Random::Range(-variation, variation);
    audio->Play(Cue{.name = std::string(cue), .kind = Cue::Kind::Effect, .source = source, .volume = volume});
}

// A sound still under way keeps its own pitch: the next one takes the first source that is free, or, with all of them
// busy, each in turn.
std::string AudioManager::NextPitchedSource() {
    const auto name = [](int index) { return fmt::format("pitched-{}", index); };
    for (int index = 0; index < pitchedSourceCount; ++index)
        if (!audio->Source(name(index)).IsPlaying()) return name(index);
    const int taken = nextPitchedSource;
    nextPitchedSource = (nextPitchedSource + 1) % pitchedSourceCount;
    return name(taken);
}

} // namespace Platform::Games::SL_TOKRA
