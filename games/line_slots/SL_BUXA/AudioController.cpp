#include "AudioController.h"

namespace Platform::Games::SL_BUXA {
namespace {

using Sound = AudioController;

std::vector<Cue> BarCues() {
    using enum Cue::Kind;
    const auto cue = [](const std::string& source, std::string clip, Cue::Kind kind) {
        return Cue{.name = source, .clips = {std::move(clip)}, .kind = kind, .source = source};
    };
    // The template's round asks for "spinButton", "button" and a line win's "win" by those names.
    return {cue(Sound::m_BG_Audio, "music", Music),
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
            {.name = "music", .clips = {"music"}, .kind = Music, .source = Sound::m_BG_Audio}};
}

} // namespace

AudioController::AudioController() : LineSlot::AudioController(BarCues()) {
    // Each source keeps a level of its own, which the sliders set.
    SetMusicVolume(1);
    SetSfxVolume(1);
}

void AudioController::PlaySource(const std::string& source) { Play(source); }

void AudioController::UpdateSoundVolume(float value) {
    for (const std::string& source :
         {m_Click_Audio, m_Win_Audio, m_LooseAudio, m_Bonus_Audio, m_Spin_Audio, m_Spin_Button_Clicked})
        SetSourceVolume(source, value);
}

void AudioController::UpdateMusicVolume(float value) {
    SetSourceVolume(m_BG_Audio, value);
    SetSourceVolume(m_Bonus_BG_Audio, value);
}

void AudioController::SwitchBonusMusic(bool bonus) {
    StopSource(bonus ? m_BG_Audio : m_Bonus_BG_Audio);
    Play(bonus ? m_Bonus_BG_Audio : m_BG_Audio);
}

} // namespace Platform::Games::SL_BUXA
