#include "kit/andar_bahar/AudioManager.h"

namespace Kit::AndarBahar {
namespace {

constexpr const char* PREF_MUSIC_MUTED = "AudioManager_MusicMuted";
constexpr const char* PREF_SOUND_MUTED = "AudioManager_SoundMuted";
constexpr double BET_SOUND_COOLDOWN = 0.15;

AudioOptions TableSounds() {
    // A pause and its resume, and a loss of focus and its return, each set the forced mute by their own value. It
    // mutes each source, and gives each back the player's choice: a switch turned under it is heard at once.
    AudioOptions options{
        .musicVolume = 0.35f, .eachReportSetsMute = true, .mutesEachSource = true, .startsMusic = false};
    const auto add = [&](const char* source, Cue::Kind kind, std::initializer_list<const char*> names) {
        for (const char* name : names) options.cues.push_back({.name = name, .kind = kind, .source = source});
    };
    add("button", Cue::Kind::Effect, {"click", "level"});
    add("bet", Cue::Kind::Effect, {"cards", "coinSelect", "double"});
    add("wl", Cue::Kind::Cut, {"whoosh", "newround", "placeyourbet", "timeisrunning", "nomorebets"});
    add("win", Cue::Kind::Cut, {"andar", "bahar"});
    return options;
}

} // namespace

AudioManager::AudioManager()
    : GameAudio(TableSounds()), userMusicMuted(Preferences::GetInt(PREF_MUSIC_MUTED) == 1),
      userSoundMuted(Preferences::GetInt(PREF_SOUND_MUTED) == 1) {}

void AudioManager::PlayWLAudio(std::string_view effect) {
    if (effect == "double") {
        if (Clock::Time() - lastBetSoundTime < BET_SOUND_COOLDOWN) return;
        lastBetSoundTime = Clock::Time();
    }
    Play(effect);
}

void AudioManager::PlayWinSound(bool andar) {
    Play(andar ? "andar" : "bahar");
    Log::Info("{}", andar ? "Playing Andar win sound" : "Playing Bahar win sound");
}

void AudioManager::MuteMusic(bool mute) {
    userMusicMuted = mute;
    Store(PREF_MUSIC_MUTED, mute);
}

void AudioManager::MuteSound(bool mute) {
    userSoundMuted = mute;
    Store(PREF_SOUND_MUTED, mute);
}

void AudioManager::Store(const char* key, bool mute) {
    Preferences::SetInt(key, mute ? 1 : 0);
    Preferences::Save();
    ApplyAudioPreferences();
}

void AudioManager::ApplyAudioPreferences() {
    for (const char* source : {"button", "bet", "wl", "win"}) SetSourceMuted(source, userSoundMuted);
    SetSourceMuted("music", userMusicMuted);
    if (!userMusicMuted) Play("music");
}

} // namespace Kit::AndarBahar
