#include "AudioController.h"

namespace Platform::Games::SL_JEZU {
namespace {

std::vector<Kit::Cue> JetsetCues() {
    using enum Kit::Cue::Kind;
    using Sound = AudioController;
    return {{"music", {"music"}, Music, Sound::m_BG_Audio},
            {"spin", {"spin-loop"}, Loop, Sound::m_Spin_Audio, 0.7f},
            {"win", {"win"}, Cut, Sound::m_Win_Audio},
            {"megaWin", {"fanfare"}, Cut, Sound::m_Bonus_Audio},
            // The card turning in the gamble.
            {"cardTurn", {"card-turn"}, Cut, Sound::m_Win_Audio},
            {"button", {"click"}, Cut, Sound::m_Click_Audio},
            {"spinButton", {"spin"}, Cut, Sound::m_Spin_Clicked_Audio}};
}

} // namespace

AudioController::AudioController() : Kit::LineSlot::AudioController(JetsetCues()) {}

void AudioController::PlaySpinAudio(bool playing) {
    if (playing) Play("spin");
    else Stop("spin");
}

void AudioController::ToggleMute(bool muted, std::string_view type) { MuteSources(type, muted); }

} // namespace Platform::Games::SL_JEZU
