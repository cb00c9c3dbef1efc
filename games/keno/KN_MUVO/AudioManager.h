#pragma once

#include "kit/audio/GameAudio.h"

namespace Platform::Games::KN_MUVO {

/// The game's sound, with the player's switches kept in the preferences.
class AudioManager : public Kit::GameAudio {
public:
    AudioManager()
        : GameAudio({.musicVolume = Engine::Preferences::GetFloat("Music_Volume", 0.5f),
                     .sfxVolume = Engine::Preferences::GetFloat("SFX_Volume", 1),
                     // Out of focus an effect is not started at all, rather than started unheard.
                     .startsNothingMuted = true}) {
        SetMusicEnabled(Engine::Preferences::GetInt("Music_Enabled", 1) == 1);
        SetSfxEnabled(Engine::Preferences::GetInt("SFX_Enabled", 1) == 1);
    }

    void PlayButtonClick() { Play("click"); }

    void ToggleMusic() {
        SetMusicEnabled(!MusicEnabled());
        if (MusicEnabled()) Play("music");
        else Stop("music");
        SaveSettings();
    }

    void ToggleSFX() {
        SetSfxEnabled(!SfxEnabled());
        SaveSettings();
    }

private:
    void Start() override {
        if (MusicEnabled()) Play("music");
    }

    void SaveSettings() const {
        using namespace Engine::Preferences;
        SetInt("SFX_Enabled", SfxEnabled());
        SetInt("Music_Enabled", MusicEnabled());
        SetFloat("SFX_Volume", SfxVolume());
        SetFloat("Music_Volume", MusicVolume());
        Save();
    }
};

} // namespace Platform::Games::KN_MUVO
