/*
 * Keeps the platform's idea of portrait or landscape and turns the screen to match when a lock is
 * asked for; listeners hear only of real changes.
 */
#include "core/launch/ScreenLocks.h"

#include "core/launch/LaunchRequest.h"
#include "core/services/PlatformLogger.h"

namespace Platform::Core {

void ScreenLocks::SetOrientationMode(OrientationMode newMode) {
    // Stores the new mode and compares the old one in one step, so setting the same mode twice
    // raises no second event.
    if (std::exchange(mode, newMode) == newMode) return;
    PlatformLogger::Log(LauncherTag,
                        fmt::format("OrientationMode changed to: {}", IsPortraitMode() ? "Portrait" : "Landscape"));
    OnOrientationModeChanged.Raise(newMode);
}

void ScreenLocks::SetOrientationMode(int width, int height) {
    // A square screen counts as landscape: 800 by 800 is landscape, 720 by 1280 portrait.
    SetOrientationMode(width < height ? OrientationMode::Portrait : OrientationMode::Landscape);
}

void ScreenLocks::LockToLandscape() {
    // Listeners hear of the mode before the screen itself is told to turn.
    SetOrientationMode(OrientationMode::Landscape);
    Screen::SetOrientation(Screen::Orientation::Landscape);
    PlatformLogger::Log(LauncherTag, "Screen orientation locked to LandscapeLeft.");
}

void ScreenLocks::LockToPortrait() {
    SetOrientationMode(OrientationMode::Portrait);
    Screen::SetOrientation(Screen::Orientation::Portrait);
    PlatformLogger::Log(LauncherTag, "Screen orientation locked to Portrait.");
}

// Frees the screen only; the stored mode stays as it was and no event is raised.
void ScreenLocks::EnableAutoRotation() {
    Screen::SetOrientation(Screen::Orientation::Automatic);
    PlatformLogger::Log(LauncherTag, "Screen orientation set to AutoRotation (Portrait & LandscapeLeft).");
}

} // namespace Platform::Core
