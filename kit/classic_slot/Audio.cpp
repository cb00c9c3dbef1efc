/*
 * Builds a slot's cue table in layers: the line slot's cues go behind the game's own, the standard
 * ones behind those, and `SlotAudio` receives the whole list, so the order is own, line, standard.
 */
#include "kit/classic_slot/Audio.h"

namespace Kit::Classic {

AudioOptions StandardAudio(std::vector<Cue> own) {
    const std::vector<Cue> classic = {
        {"spin-start", {"spin", "click"}},
        {"tension", {"tension"}, Cue::Kind::Loop, "tension"},
        {"win-box", {"win"}},
    };
    own.insert(own.end(), classic.begin(), classic.end());
    return SlotAudio(std::move(own));
}

AudioOptions LineAudio(std::vector<Cue> own) {
    const std::vector<Cue> line = {
        {"spin-loop", {"spin-loop"}, Cue::Kind::Loop, "spin-loop"},
        {"scatter-land", {"scatter"}},
        {"win-normal", {"win"}},
        {"free-games-music", {"free-music", "music"}, Cue::Kind::Music},
    };
    own.insert(own.end(), line.begin(), line.end());
    return StandardAudio(std::move(own));
}

} // namespace Kit::Classic
