#include "kit/classic_slot/Audio.h"

namespace Kit::Classic {

AudioOptions StandardAudio(std::vector<Cue> own) {
    const std::vector<Cue> standard = {
        {"button", {"click"}},
        {"spin-button", {"spin", "click"}},
        {"spin-start", {"spin", "click"}},
        {"bet", {"bet", "click"}},
        {"max-bet", {"max-bet", "bet"}},
        {"turbo", {"select", "click"}},
        {"autoplay-open", {"whoosh", "open"}},
        {"popup", {"open", "click"}},
        {"reel-stop", {"stop"}},
        {"tension", {"tension"}, Cue::Kind::Loop, "tension"},
        {"win-box", {"win"}},
    };
    own.insert(own.end(), standard.begin(), standard.end());
    // The sound panel has sliders and no switches: raising one turns back on a switch that another game kept off.
    return {.cues = std::move(own),
            .storesLevels = true,
            .switchOnOnlyAtOne = true,
            .levelTurnsSwitchOn = true,
            .startsMusic = false};
}

AudioOptions LineAudio(std::vector<Cue> own) {
    const std::vector<Cue> line = {
        {"spin-loop", {"spin-loop"}, Cue::Kind::Loop, "spin-loop"},
        {"scatter-land", {"scatter"}},
        {"win-normal", {"win"}},
        {"count", {"count"}, Cue::Kind::Loop, "count"},
        {"free-games-music", {"free-music", "music"}, Cue::Kind::Music},
        {"free-games-awarded", {"fanfare"}},
    };
    own.insert(own.end(), line.begin(), line.end());
    return StandardAudio(std::move(own));
}

} // namespace Kit::Classic
