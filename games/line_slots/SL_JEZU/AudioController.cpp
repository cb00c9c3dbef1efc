#include "AudioController.h"

namespace Platform::Games::SL_JEZU {
namespace {

std::vector<Kit::Cue> JetsetCues() {
    using enum Kit::Cue::Kind;
    return {{"music", {"music"}, Music, "music"},
            {"spin", {"spin-loop"}, Loop, "wl", 0.7f},
            {"win", {"win"}, Cut, "win"},
            {"megaWin", {"fanfare"}, Cut, "bonus"},
            {"cardTurn", {"card-turn"}, Cut, "win"},
            {"button", {"click"}, Cut, "button"},
            {"spinButton", {"spin"}, Cut, "spinButton"}};
}

} // namespace

AudioController::AudioController() : Kit::LineSlot::AudioController(JetsetCues()) {}

void AudioController::PlaySpinAudio(bool playing) {
    if (playing) Play("spin");
    else Stop("spin");
}

const std::vector<std::string>& AudioController::SourcesOf(std::string_view type) {
    static const std::vector<std::string> none, bg{"music"}, button{"button", "spinButton"}, wl{"wl", "win", "bonus"},
        all{"music", "button", "spinButton", "wl", "win", "bonus"};
    if (type == "bg") return bg;
    if (type == "button") return button;
    if (type == "wl") return wl;
    if (type == "all") return all;
    return none;
}

void AudioController::ToggleMute(bool muted, std::string_view type) {
    for (const std::string& source : SourcesOf(type)) SetSourceMuted(source, muted);
}

} // namespace Platform::Games::SL_JEZU
