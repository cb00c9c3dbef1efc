#pragma once

#include "kit/line_slot/WinPopup.h"

namespace Kit::LineSlot {

/// One step of a growth: to `scale` over `seconds`.
struct GrowthStep {
    float scale = 1;
    float seconds = 0.5f;
    Ease ease = Ease::OutCirc;
};

/// How a win popup built with `WinPopupOptions::popsIn` off grows in each time it opens: its card from `cardFrom`
/// through `card`, one step after another, and its rays from nothing by `rays`.
struct PopupGrowth {
    float cardFrom = 0;
    std::vector<GrowthStep> card;
    std::optional<GrowthStep> rays = {};
};

void GrowAsItOpens(WinPopup& popup, PopupGrowth growth);

} // namespace Kit::LineSlot
