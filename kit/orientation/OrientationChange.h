#pragma once

#include "kit/orientation/Orientation.h"

namespace Kit {

enum class OrientationMode { Landscape, DesktopPortrait, MobilePortrait };
/// The mode's name, as the log lines write it.
std::string_view NameOf(OrientationMode mode);

/// The form for a game with two layouts. A tall window on a mobile device gets the portrait layout; on any other the
/// landscape one is turned a quarter. It follows the window by itself; `OCController` rearranges the scene.
class OrientationChange : public Orientation {
public:
    explicit OrientationChange(Node& canvas, const OrientationOptions& options = {}) : Orientation(canvas, options) {}

    /// Takes the platform's device code, and applies the last size again.
    void DeviceCheck(std::string device);
    bool IsMobileDevice() const;
    /// The platform's last device code, in lower case.
    const std::string& Device() const { return currentDevice; }
    OrientationMode CurrentMode() const { return currentMode; }

    /// After every application, with the window's width and height.
    Event<OrientationMode, int, int> OnOrientationChanged;

private:
    void ApplyMatch(int width, int height) override;
    void Update() override;

    std::string currentDevice;
    OrientationMode currentMode = OrientationMode::Landscape;
    int lastWidth = 0;
    int lastHeight = 0;
};

} // namespace Kit
