#pragma once

#include "kit/audio/GameAudio.h"

namespace Kit::AndarBahar {

/// The table's five sources (music, voice, buttons, chips and cards, wins) and the player's two stored mutes.
class AudioManager : public GameAudio {
public:
    AudioManager();

    void PlayButtonAudio() { Play("click"); }
    /// "cards", "coinSelect" or "double", which is not repeated within 0.15 s.
    void PlayWLAudio(std::string_view effect);
    /// "newround", "placeyourbet", "timeisrunning" or "nomorebets"; each cuts the one before off.
    void PlayGirlAudio(std::string_view line) { Play(line); }
    void PlayWinSound(bool andar);

    bool IsMusicMuted() const { return userMusicMuted; }
    bool IsSoundMuted() const { return userSoundMuted; }
    void MuteMusic(bool mute);
    void MuteSound(bool mute);

private:
    void Start() override { ApplyAudioPreferences(); }
    void ApplyAudioPreferences();
    void Store(const char* key, bool mute);

    bool userMusicMuted;
    bool userSoundMuted;
    double lastBetSoundTime = -1;
};

} // namespace Kit::AndarBahar
