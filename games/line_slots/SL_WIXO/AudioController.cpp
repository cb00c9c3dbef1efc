#include "AudioController.h"

namespace Platform::Games::SL_WIXO {

std::vector<Cue> AudioController::Cues() {
    using enum Cue::Kind;
    return {{"spin", {"spin-loop"}, Loop, "spin", 0.7f}, {"coffin", {"whoosh"}, Cut, "spin"},
            {"spinButton", {"spin"}, Cut, "button"},     {"bonuswin", {"coins"}, Cut, "wl"},
            {"bonuslose", {"lose"}, Cut, "wl"},          {"ghost", {"ghost-laugh"}, Cut, "ghost"},
            {"witch", {"witch-laugh"}, Cut, "witch"}};
}

AudioController::AudioController(LineSlot::AudioController& player) : player(player) {}

void AudioController::playBgAudio(std::string_view type) {
    if (type == "normal") player->Play("music");
    else if (type == "bonus") player->Play("bonus/music");
}

void AudioController::PlayPitched(std::string_view cue, const std::string& source, float pitch) {
    player->Source(source).pitch = pitch;
    player->Play(cue);
}

void AudioController::PlayWLAudio(std::string_view type, float pitch) {
    if (type == "win" || type == "bonuswin" || type == "bonuslose") PlayPitched(type, "wl", pitch);
}

void AudioController::StopWLAaudio() {
    player->StopSource("wl");
    player->Source("wl").pitch = 1;
}

void AudioController::PlayGhostAudio(float pitch) {
    Log::Info("triggered");
    PlayPitched("ghost", "ghost", pitch);
}

void AudioController::StopGhostAudio() {
    player->StopSource("ghost");
    player->Source("ghost").pitch = 1;
}

void AudioController::PlaywitchAudio() { player->Play("witch"); }

void AudioController::StopWitchAudio() { player->StopSource("witch"); }

void AudioController::PlaySpinBonusAudio(std::string_view type) {
    if (type == "spin") player->Play("spin");
    else if (type == "bonus") player->Play("coffin");
}

void AudioController::StopApinBonusAudio() { player->StopSource("spin"); }

void AudioController::PlayButtonAudio(std::string_view type) { player->Play(type == "spin" ? "spinButton" : "button"); }

void AudioController::ToggleMute(float value, std::string_view type) {
    const bool off = value < 0.1f;
    const auto set = [&](std::initializer_list<const char*> sources) {
        for (const char* source : sources) player->SetSourceMuted(source, off);
    };
    // A muted source keeps its last audible level.
    if (type == "bg") {
        set({"music"});
        if (!off) player->SetMusicVolume(value);
    } else if (type == "button" || type == "wl" || type == "ghost") {
        if (type == "button") set({"button", "spinButton", "spin"});
        else if (type == "wl") set({"wl"});
        else set({"ghost", "witch"});
        if (!off) player->SetSfxVolume(value);
    }
}

} // namespace Platform::Games::SL_WIXO
