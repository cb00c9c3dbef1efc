#pragma once

#include "kit/line_slot/WinPopup.h"

namespace Kit::LineSlot {

/// A quarter of a circle from (0, 0) to (1, 1): `Out` rises steeply and levels off, `In` starts level and ends steeply.
enum class QuarterCircle { Out, In };
Curve QuarterCircleCurve(QuarterCircle shape);

/// One step of a growth: to `scale` over `seconds`, along a quarter circle.
struct GrowthStep {
    float scale = 1;
    float seconds = 0.5f;
    QuarterCircle ease = QuarterCircle::Out;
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
