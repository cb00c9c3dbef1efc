#pragma once

// The dice room's music and effects.
//
// Everything that makes a sound calls `AudioManager::Instance()` and one of the Play calls; with no manager in the
// scene nothing sounds. The bet timer starts and stops the clock tick, the round presentation plays the faces of a
// result, the room's interface mutes everything while the application has no focus, and the game manager stops all
// effects when the player leaves or switches rooms. The player's two switches are kept in the preferences and shown
// on every toggle given to `BindToggles` (home screen and game screen), where a toggle that is on means silence.

#include "kit/audio/GameAudio.h"
#include "kit/widgets/SoundToggles.h"

namespace Platform::Games::ML_JEVO {
using namespace Kit;

class AudioManager : public Component {
public:
    AudioManager();

    /// The live manager of the scene, or null.
    static AudioManager* Instance();

    void PlayButtonClick() { PlaySfx("click"); }
    void PlayPopupOpen() { PlaySfx("popup"); }
    void PlayChipSelectionOpen() { PlaySfx("chip-selection"); }
    void PlayLobbyButton() { PlaySfx("lobby"); }
    void PlayArrowButton() { PlaySfx("arrow"); }
    void PlayPlayerBetPlace() { PlaySfx("bet"); }
    void PlayChipAdd() { PlaySfx("chip"); }
    void PlayRoundStart() { PlaySfx("round-start"); }
    void PlayBonusSpawn() { PlaySfx("bonus-spawn"); }
    void PlayBonusHit() { PlaySfx("bonus-hit"); }
    void PlayShake() { PlayDice("shake"); }
    void PlayBoxOpen() { PlayDice("box-open"); }
    void PlayBoxClose() { PlayDice("box-close"); }
    void PlayDiceShow() { PlayDice("dice-show"); }
    /// Faces 1 to 6; any other plays nothing.
    void PlayDiceSound(int face);
    /// The three faces one after another, `delayBetweenDice` seconds apart.
    void PlayDiceResultSequence(int dice1, int dice2, int dice3, float delayBetweenDice);

    /// A tick every second until stopped; only while effects are on.
    void StartClockTick();
    void StopClockTick();
    /// The tick and every effect; the music goes on.
    void StopAllSounds();
    void PlayBackgroundMusic();
    void StopBackgroundMusic();

    /// Silences everything while set, keeping the player's switches.
    void SetMuteAll(bool forceMute);
    void SetBgMusicVolume(float volume);
    void SetSfxVolume(float volume);
    float GetBgMusicVolume() const { return bgMusicVolume; }
    float GetSfxVolume() const { return sfxVolume; }
    bool IsBgMusicEnabled() const { return isBgMusicEnabled; }
    bool IsSfxEnabled() const { return isSfxEnabled; }

    /// The switches, music and effects, each on every screen that has them, which follow the player's choices from
    /// now on. A toggle that is on means silence: the kit's binding tells its value, read here as silenced.
    void BindToggles(SoundToggles switches);
    /// Shows the switches on every toggle again.
    void RefreshToggles();

    float bgMusicVolume = 0.5f;
    float sfxVolume = 1;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void PlaySfx(std::string_view cue);
    void PlayDice(std::string_view cue);
    bool MayPlay() const;
    void ApplyMute();
    void OnSfxToggle(bool silenced);
    void OnMusicToggle(bool silenced);
    void Store();
    Routine ClockTickLoop();
    Routine DiceResultSequence(int dice1, int dice2, int dice3, float delay);

    Ref<GameAudio> audio;
    SoundToggles toggles;
    bool isBgMusicEnabled = true;
    bool isSfxEnabled = true;
    bool isAppFocused = true;
    bool isForceMuted = false;
    bool isClockTickPlaying = false;
    RoutineHandle clockTick, diceSequence;
};

} // namespace Platform::Games::ML_JEVO
