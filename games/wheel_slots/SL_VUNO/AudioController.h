#pragma once

#include "kit/audio/GameAudio.h"

namespace Platform::Games::SL_VUNO::AudioController {

using namespace Kit;

/// The game's sounds, each a cue on one of its sources: "ui" for buttons, popups and bets, "reels" for the main reels,
/// "feature" for wins, wheels and the ultra slot, "bonus" for the ultra wheels' spinning, and the music, which the
/// ultra slot's own tune replaces while it plays. The player's levels and switches are kept under "audio_music_volume",
/// "audio_sfx_volume", "audio_music_enabled" and "audio_sfx_enabled", at 0.5 and 1 until they have been set.
AudioOptions Options();

/// A level at or below this counts as silent.
constexpr float MutedThreshold = 0.0001f;

/// A slider moved by the player: its channel is on exactly while it is above silence, and a forced mute ends.
void SetMusicFromSlider(GameAudio& audio, float value);
void SetSfxFromSlider(GameAudio& audio, float value);

/// How long the anticipation's sound lasts; 0 without one.
float MagicalReelLineLength();

} // namespace Platform::Games::SL_VUNO::AudioController
