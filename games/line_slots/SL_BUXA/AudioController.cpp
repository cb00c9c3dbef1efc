#include "AudioController.h"

namespace Platform::Games::SL_BUXA {

LineSlot::AudioTable BarSound() {
    using enum Cue::Kind;
    using Sound = Sources;
    const auto cue = [](const std::string& source, std::string clip, Cue::Kind kind) {
        return Cue{.name = source, .clips = {std::move(clip)}, .kind = kind, .source = source};
    };
    // The template's round asks for "spinButton", "button" and a line win's "win" by those names.
    return {.cues = {cue(Sound::m_BG_Audio, "music", Music),
                     cue(Sound::m_Bonus_BG_Audio, "bonus-music", Music),
                     cue(Sound::m_Click_Audio, "click", Cut),
                     {.name = "button", .clips = {"click"}, .kind = Cut, .source = Sound::m_Click_Audio},
                     cue(Sound::m_Win_Audio, "win", Cut),
                     {.name = "win", .clips = {"win"}, .kind = Cut, .source = Sound::m_Win_Audio},
                     cue(Sound::m_LooseAudio, "lose", Cut),
                     cue(Sound::m_Bonus_Audio, "fanfare", Cut),
                     cue(Sound::m_Spin_Audio, "spin-loop", Loop),
                     cue(Sound::m_Spin_Button_Clicked, "spin", Cut),
                     {.name = "spinButton", .clips = {"spin"}, .kind = Cut, .source = Sound::m_Spin_Button_Clicked},
                     // The music starts with the scene under the base music's name.
                     {.name = "music", .clips = {"music"}, .kind = Music, .source = Sound::m_BG_Audio}},
            // Each focus and pause report of the window sets the silence by its own value: a resume is heard while
            // focus is still away.
            .eachReportSetsMute = true,
            // A lost focus mutes each source by its own flag and gives each back the flag it had as focus went: a
            // switch turned meanwhile is heard at once and lost on the return.
            .mutesEachSource = true,
            .muteRestoresSourceMutes = true,
            // Each source keeps a level of its own, which the sliders set.
            .musicVolume = 1};
}

void UpdateSoundVolume(AudioController& audio, float value) {
    using Sound = Sources;
    for (const std::string& source : {Sound::m_Click_Audio, Sound::m_Win_Audio, Sound::m_LooseAudio,
                                      Sound::m_Bonus_Audio, Sound::m_Spin_Audio, Sound::m_Spin_Button_Clicked})
        audio.SetSourceVolume(source, value);
}

void UpdateMusicVolume(AudioController& audio, float value) {
    audio.SetSourceVolume(Sources::m_BG_Audio, value);
    audio.SetSourceVolume(Sources::m_Bonus_BG_Audio, value);
}

void SwitchBonusMusic(AudioController& audio, bool bonus) {
    audio.StopSource(bonus ? Sources::m_BG_Audio : Sources::m_Bonus_BG_Audio);
    audio.Play(bonus ? Sources::m_Bonus_BG_Audio : Sources::m_BG_Audio);
}

} // namespace Platform::Games::SL_BUXA
