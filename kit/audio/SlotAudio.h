#pragma once

#include "kit/audio/GameAudio.h"

namespace Kit {

/// The sound of a slot template: the cues that the controls and the reels of every slot play by name (the buttons,
/// the bet and its top, turbo, the autoplay panel, a popup, a reel's stop), after the template's and the game's own,
/// which come first and so may replace one. Levels and switches are kept under keys without a game's code, so that
/// the slots share them; the sound panel has sliders and no switches, and raising one turns back on a switch that
/// another game kept off. The scene starts no music of its own.
AudioOptions SlotAudio(std::vector<Cue> own);

} // namespace Kit
