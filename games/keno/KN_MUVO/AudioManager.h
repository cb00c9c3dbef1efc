#pragma once

#include "kit/audio/GameAudio.h"

namespace Platform::Games::KN_MUVO {

/// The game's sound, with the player's switches kept in the preferences.
class AudioManager : public Kit::GameAudio {
public:
    AudioManager()
        : GameAudio({.storesLevels = true,
                     .musicVolumeKey = "Music_Volume",
                     .sfxVolumeKey = "SFX_Volume",
                     .musicEnabledKey = "Music_Enabled",
                     .sfxEnabledKey = "SFX_Enabled",
                     .switchOnOnlyAtOne = true,
                     .musicVolume = 0.5f,
                     .sfxVolume = 1,
                     // The focus and the pause reports each set the mute by their own value.
                     .eachReportSetsMute = true,
                     // Out of focus an effect is not started at all, rather than started unheard.
                     .startsNothingMuted = true,
                     // The music switch stops the music, and starts it again from its beginning.
                     .stopsSilenced = true}) {}

    void PlayButtonClick() { Play("click"); }

    /// The music stops as it is switched off, and starts again from its beginning as it is switched on; each is told.
    void SwitchMusic(bool on) {
        SetMusicEnabled(on);
        if (on) TellMusicStarted();
        else Engine::Log::Info("[AudioManager] Background music stopped");
        SaveLevels();
    }

    void SwitchSFX(bool on) {
        SetSfxEnabled(on);
        SaveLevels();
    }

private:
    /// The music of the scene's start: none while the window is away, nor after the host has said so.
    void Start() override {
        if (MusicEnabled() && (!Engine::Application::HasFocus() || IsForceMuted()))
            return Engine::Log::Info("[AudioManager] Skipping music play - application not focused");
        Play("music");
        TellMusicStarted();
    }

    void TellMusicStarted() const {
        if (MusicEnabled() && !IsForceMuted()) Engine::Log::Info("[AudioManager] Background music started");
    }

    /// A switch is kept as it is flipped; the levels are written beside it, as they were read.
    void SaveLevels() const {
        using namespace Engine::Preferences;
        SetFloat("SFX_Volume", SfxVolume());
        SetFloat("Music_Volume", MusicVolume());
        Save();
    }
};

} // namespace Platform::Games::KN_MUVO
