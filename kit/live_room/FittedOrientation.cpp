/*
 * Fixes the layout from the design's shape at construction, so that a new window size changes only
 * the match.
 */
#include "kit/live_room/FittedOrientation.h"

namespace Kit::Live {

FittedOrientation::FittedOrientation(Node& canvas, const OrientationOptions& options)
    : Orientation(canvas, options), layout(Stage().Add<OCController>()) {
    const Vec2 design = options.reference;
    layout->SetLayout(design.y > design.x ? LayoutKind::Portrait : LayoutKind::Landscape);
}

void FittedOrientation::ApplyMatch(int width, int height) {
    const Vec2 reference = options.reference;
    // The smaller ratio decides: a 1920 by 1080 window on a 1080 by 1920 reference gives 1.78
    // against 0.56, so 1.
    TweenTo(false, float(width) / reference.x <= float(height) / reference.y ? 0 : 1);
}

void FittedOrientation::WarnOfInvalidSize(const std::string& dimensions) const {
    Log::Warning("[OrientationChange] Invalid dimensions: {}", dimensions);
}

} // namespace Kit::Live
