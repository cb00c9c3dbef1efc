#include "kit/live_room/FittedOrientation.h"

namespace Kit::Live {

FittedOrientation::FittedOrientation(Node& canvas, const OrientationOptions& options)
    : Orientation(canvas, options), layout(Stage().Add<OCController>()) {}

void FittedOrientation::ApplyMatch(int width, int height) {
    const bool portrait = IsPortraitOnly() || (IsBothSupported() && height > width);
    const Vec2 reference = portrait ? Vec2(options.reference.y, options.reference.x) : options.reference;
    scaler->SetReferenceResolution(reference);
    TweenTo(false, float(width) / reference.x <= float(height) / reference.y ? 0 : 1);
    layout->SetLayout(portrait ? LayoutKind::Portrait : LayoutKind::Landscape);
}

void FittedOrientation::WarnOfInvalidSize(const std::string& dimensions) const {
    Log::Warning("[OrientationChange] Invalid dimensions: {}", dimensions);
}

} // namespace Kit::Live
