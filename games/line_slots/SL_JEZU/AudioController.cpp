#include "AudioController.h"

namespace Platform::Games::SL_JEZU {
namespace {

std::vector<Kit::Cue> JetsetCues() {
    using enum Kit::Cue::Kind;
    using Sound = AudioController;
    // The reels' loop, the click and the spin button's sound are the template's cues, on the sources named below.
    return {{"music", {"music"}, Music, Sound::m_BG_Audio},
            {"win", {"win"}, Cut, Sound::m_Win_Audio},
            {"megaWin", {"fanfare"}, Cut, Sound::m_Bonus_Audio},
            // The card turning in the gamble.
            {"cardTurn", {"card-turn"}, Cut, Sound::m_Win_Audio}};
}

} // namespace

AudioController::AudioController() : Kit::LineSlot::AudioController(JetsetCues()) {}

void AudioController::PlaySpinAudio(bool playing) {
    if (playing) Play("spin");
    else Stop("spin");
}

} // namespace Platform::Games::SL_JEZU
