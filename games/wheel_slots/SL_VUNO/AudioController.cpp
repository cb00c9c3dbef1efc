/*
 * Lists the game's sounds with the levels they start at, and carries the player's slider moves
 * over to the audio. Options describes the cues for whoever builds the GameAudio; the slider
 * functions then act on that object, and nothing is stored here.
 */
#include "AudioController.h"

namespace Platform::Games::SL_VUNO::AudioController {

AudioOptions Options() {
    using Kind = Cue::Kind;
    return {.cues = {{"music", {"music"}, Kind::Music},
                     {"ultra-music", {"ultra-music"}, Kind::Music},
                     {"button", {"click"}, Kind::Effect, "ui"},
                     // A popup and the highest bet cut off what the buttons still play.
                     {"popup", {"open"}, Kind::Cut, "ui"},
                     {"info-arrow", {"info-arrow"}, Kind::Effect, "ui"},
                     {"bet", {"bet"}, Kind::Effect, "ui"},
                     {"max-bet", {"max-bet"}, Kind::Cut, "ui"},
                     {"spin-button", {"spin"}, Kind::Effect, "ui"},
                     {"turbo", {"turbo"}, Kind::Effect, "ui"},
                     {"reel-stop", {"stop"}, Kind::Effect, "reels"},
                     {"all-stopped", {"all-stopped"}, Kind::Effect, "reels"},
                     {"hat", {"hat"}, Kind::Effect, "reels"},
                     {"queen", {"queen"}, Kind::Effect, "feature"},
                     {"anticipation", {"tension"}, Kind::Effect, "feature"},
                     {"total-win", {"total-win"}, Kind::Effect, "feature"},
                     {"scatter-wheel", {"scatter-wheel"}, Kind::Effect, "feature"},
                     {"leaves", {"leaves"}, Kind::Effect, "feature"},
                     {"ultra-all-three", {"ultra-all-three"}, Kind::Effect, "feature"},
                     {"three-number-icon", {"three-number-icon"}, Kind::Effect, "feature"},
                     {"going-down", {"going-down"}, Kind::Effect, "feature"},
                     {"bonus-reel-spinning", {"bonus-reel-spinning"}, Kind::Cut, "bonus"},
                     {"extra", {"extra"}, Kind::Effect, "reserve"}},
            .storesLevels = true,
            .switchOnOnlyAtOne = true,
            .musicVolume = 0.5f,
            .sfxVolume = 1,
            .startsMusic = false};
}

// The mute is lifted even when the slider ends at silence. The test is strict, so a value of
// exactly 0.0001 turns the channel off while 0.0002 turns it on; the level is passed on in both
// cases.
void SetMusicFromSlider(GameAudio& audio, float value) {
    audio.SetMuteAll(false);
    audio.SetMusicEnabled(value > MutedThreshold);
    audio.SetMusicVolume(value);
}

// Follows the same steps as the music slider but touches the effects channel alone, apart from the
// shared mute.
void SetSfxFromSlider(GameAudio& audio, float value) {
    audio.SetMuteAll(false);
    audio.SetSfxEnabled(value > MutedThreshold);
    audio.SetSfxVolume(value);
}

// The lower bound of 0 keeps a negative length from reaching callers that use it as a duration.
float MagicalReelLineLength() { return std::max(0.0f, Assets::FindClip("tension").Length()); }

} // namespace Platform::Games::SL_VUNO::AudioController
