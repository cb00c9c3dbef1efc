#include "AudioController.h"

namespace Platform::Games::SL_WIXO {
namespace {

// The clips, by the names under which the template's round also asks for them where it does.
namespace clip {
constexpr std::string_view NormalBg_Audio = "music", BonusBg_Audio = "bonus/music", Win_Audio = "win",
                           BonusWin_Audio = "bonuswin", BonusLose_Audio = "bonuslose", Button = "button",
                           SpinButtonClip = "spinButton", SpinClip = "spin", CoffinOpenClip = "coffin",
                           Ghost_win_Audio = "ghost", WitchLaughAudio = "witch";
} // namespace clip

std::vector<Cue> ManorCues() {
    using enum Cue::Kind;
    using Sound = AudioController;
    const auto cue = [](std::string_view name, std::string clip, Cue::Kind kind, const std::string& source,
                        float volume = 1) {
        return Cue{
            .name = std::string(name), .clips = {std::move(clip)}, .kind = kind, .source = source, .volume = volume};
    };
    return {cue(clip::NormalBg_Audio, "music", Music, Sound::bg_adudio),
            cue(clip::BonusBg_Audio, "bonus-music", Music, Sound::bg_adudio),
            cue(clip::Win_Audio, "win", Cut, Sound::audioPlayer_wl),
            cue(clip::BonusWin_Audio, "coins", Cut, Sound::audioPlayer_wl),
            cue(clip::BonusLose_Audio, "lose", Cut, Sound::audioPlayer_wl),
            cue(clip::Button, "click", Cut, Sound::audioPlayer_button),
            cue(clip::SpinButtonClip, "spin", Cut, Sound::audioPlayer_button),
            cue(clip::SpinClip, "spin-loop", Loop, Sound::audioPlayer_Spin, 0.7f),
            cue(clip::CoffinOpenClip, "whoosh", Cut, Sound::audioPlayer_Spin),
            cue(clip::Ghost_win_Audio, "ghost-laugh", Cut, Sound::ghostAudioPlayer),
            cue(clip::WitchLaughAudio, "witch-laugh", Cut, Sound::witchAudioPlayer)};
}

} // namespace

AudioController::AudioController() : LineSlot::AudioController(ManorCues()) {
    // Each source keeps a level of its own, so the music's is the music source's alone.
    SetMusicVolume(1);
    SetSourceVolume(bg_adudio, musicLevel);
}

void AudioController::Start() { playBgAudio("normal"); }

void AudioController::Replay(const std::string& source) {
    AudioSource& player = Source(source);
    if (player.clip) player.Play(player.clip);
}

void AudioController::playBgAudio(std::string_view type) {
    if (type == "normal") Play(clip::NormalBg_Audio);
    else if (type == "bonus") Play(clip::BonusBg_Audio);
    else Replay(bg_adudio);
}

void AudioController::PlayWLAudio(std::string_view type, float pitch) {
    Source(audioPlayer_wl).pitch = pitch;
    if (type == "win") Play(clip::Win_Audio);
    else if (type == "bonuswin") Play(clip::BonusWin_Audio);
    else if (type == "bonuslose") Play(clip::BonusLose_Audio);
    else Replay(audioPlayer_wl);
}

void AudioController::StopWLAaudio() {
    StopSource(audioPlayer_wl);
    Source(audioPlayer_wl).pitch = 1;
}

void AudioController::PlayGhostAudio(float pitch) {
    Log::Info("triggered");
    StopSource(ghostAudioPlayer);
    Source(ghostAudioPlayer).pitch = pitch;
    Play(clip::Ghost_win_Audio);
}

void AudioController::StopGhostAudio() {
    StopSource(ghostAudioPlayer);
    Source(ghostAudioPlayer).pitch = 1;
}

void AudioController::PlaywitchAudio() {
    StopSource(witchAudioPlayer);
    Play(clip::WitchLaughAudio);
}

void AudioController::StopWitchAudio() { StopSource(witchAudioPlayer); }

void AudioController::PlaySpinBonusAudio(std::string_view type) {
    if (type == "spin") Play(clip::SpinClip);
    else if (type == "bonus") Play(clip::CoffinOpenClip);
    else Replay(audioPlayer_Spin);
}

void AudioController::StopApinBonusAudio() { StopSource(audioPlayer_Spin); }

void AudioController::PlayButtonAudio(std::string_view type) {
    Play(type == "spin" ? clip::SpinButtonClip : clip::Button);
}

} // namespace Platform::Games::SL_WIXO
