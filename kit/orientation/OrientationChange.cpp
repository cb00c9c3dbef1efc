/*
 * Chooses a layout mode for a window size and device code, then derives the scaler's reference and
 * match from it. Sizes arrive from the start, the platform or the per-frame check, and all pass
 * through ApplyMatch, which remembers the last one. That memory lets a device code repeat the
 * application and lets Update notice a changed window. Listeners are told last, when the new mode
 * and reference are in place.
 */
#include "kit/orientation/OrientationChange.h"

#include "kit/orientation/TurningOrientation.h"

namespace Kit {
namespace {

// Both spellings lead to the same method, so a caller may use either.
const auto info = Reflect<OrientationChange, Orientation>("Kit", "OrientationChange")
                      .Method("DeviceCheck", &OrientationChange::DeviceCheck)
                      .Method("DiviceCheck", &OrientationChange::DeviceCheck);

} // namespace

std::string_view NameOf(OrientationMode mode) {
    // The order must follow OrientationMode, whose value is the index; at() throws for a value
    // outside it.
    constexpr std::array names{"Landscape", "DesktopPortrait", "MobilePortrait"};
    return names.at(std::size_t(mode));
}

void OrientationChange::DeviceCheck(std::string device) {
    if (!options.hearsDevice) return;
    if (!options.deviceLog.empty()) Log::Info(fmt::runtime(options.deviceLog), device);
    currentDevice = ToLower(device);
    // Before the first application the last size is 0, so the screen's own size stands in. No wait
    // applies here, unlike in SwitchDisplay.
    ApplyMatch(lastWidth < 1 ? Screen::Width() : lastWidth, lastHeight < 1 ? Screen::Height() : lastHeight);
}

bool OrientationChange::IsMobileDevice() const {
    // "desktop" is tested first and wins: "mobile desktop" is not mobile. An empty code is not
    // mobile either.
    if (Contains(currentDevice, "desktop")) return false;
    return Contains(currentDevice, "mb") || Contains(currentDevice, "ip") || Contains(currentDevice, "mobile");
}

void OrientationChange::ApplyMatch(int width, int height) {
    lastWidth = width;
    lastHeight = height;
    const OrientationMode before = currentMode;
    // The order of the cases is their precedence. A square window is landscape under
    // portraitWhenTall, but otherwise falls through to the tallWindow cases.
    if (options.alwaysPortrait) currentMode = OrientationMode::MobilePortrait;
    else if (width > height || (options.portraitWhenTall && width == height)) currentMode = OrientationMode::Landscape;
    else if (options.portraitWhenTall) currentMode = OrientationMode::MobilePortrait;
    else if (options.tallWindow == TallWindow::Fitted) currentMode = OrientationMode::Landscape;
    else if (options.tallWindow == TallWindow::Portrait) currentMode = OrientationMode::MobilePortrait;
    else if (options.tallWindow == TallWindow::Turned || !IsMobileDevice())
        currentMode = OrientationMode::DesktopPortrait;
    else currentMode = OrientationMode::MobilePortrait;

    const bool turned = currentMode == OrientationMode::DesktopPortrait;
    const Vec2 wide = options.reference;
    const Vec2 tall = options.portraitReference.x > 0 ? options.portraitReference : Vec2(wide.y, wide.x);
    const Vec2 reference = currentMode == OrientationMode::MobilePortrait ? tall : wide;
    const Vec2 fits = Vec2(width, height) / reference;
    // Set before TweenTo, whose CoverWindow reads this reference as the stage's minimum size.
    scaler->SetReferenceResolution(reference);
    // Match 0 scales by width and 1 by height, so the smaller ratio decides and the design fits.
    // 2400x1080 on 1920x1080 gives ratios 1.25 and 1, hence match 1 and scale 1.
    float match = fits.x > fits.y ? 1 : 0;
    if (options.followsSmallerRatio) {
        // A turned design has the window's height for its width.
        const Vec2 ratios = turned ? Vec2(height / wide.x, width / wide.y) : fits;
        match = std::abs(ratios.y - ratios.x) < 0.0001f ? 0.5f : ratios.y < ratios.x ? 1.0f : 0.0f;
    } else if (turned) {
        // A turned design fits whole only between the scales of width and height.
        match = TurningOrientation::MatchFor(Vec2(width, height), reference);
    } else if ((options.tallWindow != TallWindow::ByDevice || options.halvesMatchAtDesignShape) &&
               std::abs(fits.y - fits.x) < 0.0001f) {
        // Of a window of the design's own shape either side is the measure.
        match = 0.5f;
    }
    TweenTo(turned, match, options.snapsLayoutChange && currentMode != before);
    LogApplied(width, height, match);
    if (!options.modeLog.empty()) {
        const auto flag = [this](bool value) -> std::string_view {
            if (options.capitalisedFlags) return value ? "True" : "False";
            return value ? "true" : "false";
        };
        Log::Info(fmt::runtime(options.modeLog), width, height, NameOf(currentMode), flag(width > height),
                  flag(IsMobileDevice()));
    }
    // Raised even when the mode stays the same; a listener that cares only about changes compares
    // for itself, as OCController does.
    OnOrientationChanged.Raise(currentMode, width, height);
}

void OrientationChange::Update() {
    if (!options.watchesWindow) return;
    // After SwitchDisplay applied a size other than the screen's, this comparison differs and
    // brings the screen's size back.
    if (Screen::Width() != lastWidth || Screen::Height() != lastHeight) ApplyMatch(Screen::Width(), Screen::Height());
}

} // namespace Kit
