#pragma once

#include "core/services/Common.h"

namespace Platform::Core {

enum class OrientationMode { Landscape, Portrait };

/// The orientation that the platform believes the screen to be in, and the locks that it asks of the device.
class ScreenLocks {
public:
    static inline Event<OrientationMode> OnOrientationModeChanged;

    static OrientationMode CurrentOrientationMode() { return mode; }
    static bool IsPortraitMode() { return mode == OrientationMode::Portrait; }
    static void SetOrientationMode(OrientationMode newMode);
    /// Portrait when the width is below the height.
    static void SetOrientationMode(int width, int height);

    static void LockToLandscape();
    static void LockToPortrait();
    /// Leaves the mode as it is.
    static void EnableAutoRotation();

private:
    static inline OrientationMode mode = OrientationMode::Landscape;
};

} // namespace Platform::Core
