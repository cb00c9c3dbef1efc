/*
 * Builds a slot's audio options by joining the caller's cues with a fixed standard list.
 */
#include "kit/audio/SlotAudio.h"

namespace Kit {

AudioOptions SlotAudio(std::vector<Cue> own) {
    const std::vector<Cue> standard = {
        {"button", {"click"}},          {"spin-button", {"spin", "click"}},
        {"bet", {"bet", "click"}},      {"max-bet", {"max-bet", "bet"}},
        {"turbo", {"select", "click"}}, {"autoplay-open", {"whoosh", "open"}},
        {"popup", {"open", "click"}},   {"reel-stop", {"stop"}},
    };
    // The list arrives by value, so it can grow here and be moved out below without changing a
    // copy the caller keeps.
    own.insert(own.end(), standard.begin(), standard.end());
    return {.cues = std::move(own),
            .storesLevels = true,
            .switchOnOnlyAtOne = true,
            .levelTurnsSwitchOn = true,
            .startsMusic = false};
}

} // namespace Kit
