/*
 * Describes the game's whole sound as data: ManorSound returns one table and plays nothing itself.
 * Its cues tie a name to a clip, a way of playing, a source and a volume. Its calls tie a method
 * name and its argument to one of those cues, and the closing fields set muting and music level.
 * Cues and calls meet through the constants in `clip`, so both sides change together.
 */
#include "AudioController.h"

namespace Platform::Games::SL_WIXO {
namespace {

// The clips, by the names under which the template's round also asks for them where it does.
namespace clip {
// These are cue names, not clip names, and the two overlap: the cue "spin" plays the clip
// "spin-loop", while the clip "spin" belongs to the cue "spinButton". Check which side a string is
// on before changing it.
constexpr std::string_view NormalBg_Audio = "music", BonusBg_Audio = "bonus/music", Win_Audio = "win",
                           BonusWin_Audio = "bonuswin", BonusLose_Audio = "bonuslose", Button = "button",
                           SpinButtonClip = "spinButton", SpinClip = "spin", CoffinOpenClip = "coffin",
                           Ghost_win_Audio = "ghost", WitchLaughAudio = "witch";
} // namespace clip

} // namespace

// A new sound needs a constant in `clip`, an entry in `cues` and, if it is to be reached by a
// method name, an entry in `calls`.
LineSlot::AudioTable ManorSound() {
    using enum Cue::Kind;
    using Sound = Sources;
    // Builds a cue with a single clip. The volume stays at 1 unless given; the spin loop alone is
    // lowered, to 0.7.
    const auto cue = [](std::string_view name, std::string clip, Cue::Kind kind, const std::string& source,
                        float volume = 1) {
        // The name is turned into a string explicitly, because a string_view doesn't convert to
        // one by itself.
        return Cue{
            .name = std::string(name), .clips = {std::move(clip)}, .kind = kind, .source = source, .volume = volume};
    };
    // Several cues share a source, as the two music tracks do, and the spin loop with the coffin's
    // whoosh. In `calls`, the inner keys are the arguments: PlayButtonAudio with "spin" picks the
    // spin button's cue, and `otherwise` names the plain click for the rest.
    return {
        .cues = {cue(clip::NormalBg_Audio, "music", Music, Sound::bg_adudio),
                 cue(clip::BonusBg_Audio, "bonus-music", Music, Sound::bg_adudio),
                 cue(clip::Win_Audio, "win", Cut, Sound::audioPlayer_wl),
                 cue(clip::BonusWin_Audio, "coins", Cut, Sound::audioPlayer_wl),
                 cue(clip::BonusLose_Audio, "lose", Cut, Sound::audioPlayer_wl),
                 cue(clip::Button, "click", Cut, Sound::audioPlayer_button),
                 cue(clip::SpinButtonClip, "spin", Cut, Sound::audioPlayer_button),
                 cue(clip::SpinClip, "spin-loop", Loop, Sound::audioPlayer_Spin, 0.7f),
                 cue(clip::CoffinOpenClip, "whoosh", Cut, Sound::audioPlayer_Spin),
                 cue(clip::Ghost_win_Audio, "ghost-laugh", Cut, Sound::ghostAudioPlayer),
                 cue(clip::WitchLaughAudio, "witch-laugh", Cut, Sound::witchAudioPlayer)},
        .calls = {{"playBgAudio",
                   {.cues = {{"normal", std::string(clip::NormalBg_Audio)},
                             {"bonus", std::string(clip::BonusBg_Audio)}},
                    .source = Sound::bg_adudio,
                    .replaysOtherwise = true}},
                  {"PlayWLAudio",
                   {.cues = {{"win", std::string(clip::Win_Audio)},
                             {"bonuswin", std::string(clip::BonusWin_Audio)},
                             {"bonuslose", std::string(clip::BonusLose_Audio)}},
                    .source = Sound::audioPlayer_wl,
                    .replaysOtherwise = true,
                    .stoppedBy = "StopWLAaudio"}},
                  {"PlayGhostAudio",
                   {.otherwise = std::string(clip::Ghost_win_Audio),
                    .source = Sound::ghostAudioPlayer,
                    .stops = {Sound::ghostAudioPlayer},
                    .stoppedBy = "StopGhostAudio"}},
                  {"PlaywitchAudio",
                   {.otherwise = std::string(clip::WitchLaughAudio),
                    .source = Sound::witchAudioPlayer,
                    .stops = {Sound::witchAudioPlayer},
                    .stoppedBy = "StopWitchAudio"}},
                  {"PlaySpinBonusAudio",
                   {.cues = {{"spin", std::string(clip::SpinClip)}, {"bonus", std::string(clip::CoffinOpenClip)}},
                    .source = Sound::audioPlayer_Spin,
                    .replaysOtherwise = true,
                    .stoppedBy = "StopApinBonusAudio"}},
                  {"PlayButtonAudio",
                   {.cues = {{"spin", std::string(clip::SpinButtonClip)}}, .otherwise = std::string(clip::Button)}}},
        // Each focus and pause report of the window sets the silence by its own value: a resume is heard while focus
        // is still away.
        .eachReportSetsMute = true,
        // Each source keeps a level of its own, so the music's is the music source's alone.
        .musicVolume = 1,
        .sourceLevels = {{Sound::bg_adudio, Sound::musicLevel}}};
}

} // namespace Platform::Games::SL_WIXO
