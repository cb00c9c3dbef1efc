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
    return {.cues = std::move(own), .storesLevels = true, .startsMusic = false};
}

} // namespace Kit::Classic
