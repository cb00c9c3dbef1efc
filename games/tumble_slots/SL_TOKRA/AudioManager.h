#pragma once

#include "kit/audio/GameAudio.h"

namespace Platform::Games::SL_TOKRA {

using namespace Kit;

/// Every sound of the game by its role, and the player's sound settings. The master volume and the mute act on the
/// whole of the game's sound, and end with it.
class AudioManager : public Component {
public:
    static AudioOptions Options();
    static AudioManager* Instance() { return instance.Get(); }

    explicit AudioManager(GameAudio& audio) : audio(audio) {}

    bool MusicEnabled() const { return audio->MusicEnabled(); }
    bool SfxEnabled() const { return audio->SfxEnabled(); }
    float MusicVolume() const { return audio->MusicVolume(); }
    float SfxVolume() const { return audio->SfxVolume(); }
    float MasterVolume() const { return masterVolume; }
    bool IsForceMuted() const { return isForceMuted; }

    void SetMusicEnabled(bool on);
    void SetSfxEnabled(bool on);
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    void SetMasterVolume(float volume);
    void SetMuteAll(bool muted);

    void PlayBgMusic();
    void PlayFeatureBg();
    void StopFeatureBg();
    void PlaySpinStart() { audio->Play("primary"); }
    void PlaySpinStop() { audio->Play("primary"); }
    void PlayAutoplayStop() { audio->Play("primary"); }
    void PlayButton() { audio->Play("click"); }
    void PlayBetPlusMinus() { audio->Play("bet"); }
    void PlayMaxBetReached() { audio->Play("max-bet"); }
    void PlayPopupOpenClose() { audio->Play("popup"); }
    void PlayAutoplayPanelOpen() { audio->Play("panel"); }
    void PlayWinLinePhase1Start() { audio->Play("win-line"); }
    void PlayReelStop() { PlayWithPitch("reel-stop", 0.03f, 1); }
    void PlaySymbolPop() { PlayWithPitch("pop", 0.05f, 0.9f); }
    void PlayBombExplode() { audio->Play("bomb"); }
    void PlayScatterCelebration() { audio->Play("scatter"); }
    void PlayReelSpinLoop() { audio->Play("spin-loop"); }
    void StopReelSpinLoop() { audio->Stop("spin-loop"); }
    void PlayTensionBuilder() { audio->Play("tension"); }
    void StopTensionBuilder() { audio->Stop("tension"); }
    void PlayWinTypePopupOpen() { audio->Play("celebration"); }
    void StopWinTypePopupOpen() { audio->Stop("celebration"); }
    void PlayHover() { audio->Play("hover"); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    /// The listener at the master level, or silent while muted or when not `heard`: a level or the mute set by the
    /// player is heard at once.
    void ApplyListener(bool heard);
    void PlayWithPitch(std::string_view cue, float variation, float volume);
    std::string NextPitchedSource();
    /// The free spins' music or the main one, while the music is on.
    /// Passes to the main or the feature music over that many seconds.
    void PlayMusic(bool feature, float crossfade);

    static inline Ref<AudioManager> instance;
    Ref<GameAudio> audio;
    float masterVolume = 1;
    bool isForceMuted = false;
    /// The music under way is the free spins'.
    bool inFeature = false;
    int nextPitchedSource = 0;
};

/// Sounds are skipped when the game has no audio manager.
template <class Call> void WithAudio(Call call) {
    if (AudioManager* audio = AudioManager::Instance()) call(*audio);
}

} // namespace Platform::Games::SL_TOKRA
