#pragma once

#include "kit/audio/SlotAudio.h"

namespace Kit::Classic {

/// The cues that the round, the reels and the interface of a classic slot play, with a game's own in front: the slots'
/// standard table (`SlotAudio`) with the spin's start, the tension loop and a win box.
AudioOptions StandardAudio(std::vector<Cue> own = {});
/// The standard cues with those of a line slot on `LineRound`, `LineReelView` and `FreeGamesPanels`, and a game's own
/// in front: the spin's loop, a scatter that lands, a win, the free games' music.
AudioOptions LineAudio(std::vector<Cue> own = {});

} // namespace Kit::Classic
