#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Reads "1920,1080": exactly two integers, both above 0.
std::optional<glm::ivec2> ParseSizeText(std::string_view text);

enum class Supports { Both, LandscapeOnly, PortraitOnly };

/// How a two-layout orientation meets a window no wider than tall, where it gives no portrait layout.
enum class TallWindow {
    /// The portrait layout on a mobile device, the landscape one turned a quarter on any other.
    ByDevice,
    /// The landscape layout turned a quarter on any device.
    Turned,
    /// The landscape layout upright, at its own design size, scaled so that all of it shows.
    Fitted,
    /// The portrait layout on any device; a square window counts as tall.
    Portrait,
};

struct OrientationOptions {
    Supports supports = Supports::Both;
    /// Of the landscape design; a portrait layout has the same sides swapped.
    Vec2 reference{1920, 1080};
    float transitionDuration = 0.2f;
    /// Between `SwitchDisplay` and its effect.
    float waitForRotation = 0.2f;
    /// For `OrientationChange`: the portrait layout, upright, whatever the window's shape.
    bool alwaysPortrait = false;
    /// For `OrientationChange`: the scaler follows the smaller of the two ratios of window to design in every mode, a
    /// turned design's too, and weighs both alike when they are equal.
    bool followsSmallerRatio = false;
    /// For `OrientationChange`: an upright window of the design's own shape gets the match 0.5, whatever `tallWindow`
    /// says; without it only a window that `tallWindow` turns or fits on every device does.
    bool halvesMatchAtDesignShape = false;
    /// For `OrientationChange`: a window taller than wide gets the portrait layout on any device, not only on a mobile
    /// one; a square one is landscape.
    bool portraitWhenTall = false;
    /// For `OrientationChange`: the portrait layout's design size; without one, the landscape one's sides swapped.
    Vec2 portraitReference = {0, 0};
    /// For `OrientationChange`: what a window no wider than tall gets, on a device whose tall windows get no portrait
    /// layout of their own (`portraitWhenTall` and `alwaysPortrait` come first).
    TallWindow tallWindow = TallWindow::ByDevice;
    /// For `OrientationChange`: each frame, a window whose size differs from the one applied last is applied at once,
    /// so that a size from the platform other than the window's own gives way to it on the next frame. Without it only
    /// the start, `SwitchDisplay` and `DeviceCheck` apply a size.
    bool watchesWindow = true;
    /// For `OrientationChange`: the platform's device code is heard, logged and the last size applied again for it.
    /// Without it the code finds no receiver and changes nothing.
    bool hearsDevice = true;
    /// For `OrientationChange`: a change between the landscape and the portrait layout applies the scaler's match at
    /// once; only a size within one layout moves it over `transitionDuration`.
    bool snapsLayoutChange = false;
    /// For `OrientationChange`: the line logged at each application; "{0}" and "{1}" the size, "{2}" the mode's name,
    /// "{3}" whether the size is wider than tall and "{4}" whether the device is mobile. Empty for none.
    std::string_view modeLog = "[OrientationChange] Dimensions: {0}x{1}, Mode: {2}, isLandscape: {3}, isMobile: {4}";
    /// The flags of `modeLog` written "True" and "False" instead of "true" and "false".
    bool capitalisedFlags = false;
    /// For `OrientationChange`: the line logged at each `DeviceCheck`; "{}" stands for the code. Empty for none.
    std::string_view deviceLog = "[OrientationChange] Device detected: {}";
    /// Logged when `SwitchDisplay` gets something other than "width,height"; "{}" stands for the text it got. Empty for
    /// none.
    std::string_view invalidFormatWarning = "[OrientationChange] Invalid format received in SwitchDisplay";
    /// An empty text changes nothing and is not logged as invalid.
    bool ignoresEmptyText = false;
    /// An empty text is ignored at once, as it comes: it is not logged, and a size still waiting is applied as ever.
    bool emptyTextKeepsPending = false;
    /// With one, each layout applied is logged as a warning: "{0}" and "{1}" the size, "{2}" whether it is landscape
    /// ("true" or "false", "{4}" the same as "True" or "False"), "{3}" the scaler's match.
    std::string_view appliedLog = "";
    /// With one, each size that `SwitchDisplay` reads is logged ("{0}" the width, "{1}" the height), and each match
    /// that the scaler starts to move to ("{0}").
    std::string_view receivedLog = "";
    std::string_view matchLog = "";
    /// For `TurningOrientation`: with one, each size is logged as it begins to be applied ("{0}" the width, "{1}" the
    /// height), and with the other the match and the stage's scale that it turned to ("{0}", "{1}").
    std::string_view applyingLog = "";
    std::string_view scaleLog = "";
    /// Of `waitForRotation`.
    TimeBase waitClock = TimeBase::Real;
    /// The first layout, at the start, turns and fits over `transitionDuration` as every later one does, instead of at
    /// once.
    bool animatesFirstLayout = false;
    /// For `TurningOrientation`: the first layout, at the start, only fits the scaler's match, so that the design shows
    /// whole upright; the stage turns with the first size from the platform.
    bool firstLayoutKeepsTurn = false;
};

/// A game's half of the platform's orientation contract; the launcher finds it as "OrientationChange". It sits on the
/// game's canvas and keeps the stage, in which the game is built, covering the window however it is turned.
/// A new window reaches it as the platform's `SwitchDisplay`, unless a two-layout game watches the window itself
/// (`watchesWindow`); until then only the scaler follows the window, at the match last applied. `OrientationChange` and
/// `TurningOrientation` are its two forms.
class Orientation : public Component {
public:
    /// Applies "width,height" after a wait; the newest call wins.
    void SwitchDisplay(std::string dimensions);

    bool IsLandscapeOnly() const { return options.supports == Supports::LandscapeOnly; }
    bool IsPortraitOnly() const { return options.supports == Supports::PortraitOnly; }
    bool IsBothSupported() const { return options.supports == Supports::Both; }
    /// At least as large as the reference size, and larger on the side where the window has more room.
    Node& Stage() const { return *UIWrapper; }

protected:
    Orientation(Node& canvas, const OrientationOptions& options);

    virtual void ApplyMatch(int width, int height) = 0;
    virtual void WarnOfInvalidSize(const std::string& dimensions) const;
    /// Turns the stage a quarter clockwise or back, and moves the scaler's match. The first time it does so at once,
    /// unless the options animate it, and so whenever `instant` is set.
    void TweenTo(bool turned, float match, bool instant = false);
    /// The options' `appliedLog` of a size applied with that match.
    void LogApplied(int width, int height, float match) const;
    bool HasApplied() const { return hasApplied; }

    void Start() override { ApplyMatch(Screen::Width(), Screen::Height()); }
    void LateUpdate() override;
    void OnDisable() override;

    OrientationOptions options;
    Ref<CanvasScaler> scaler;

private:
    void CoverWindow();

    Ref<Node> UIWrapper;
    Tween rotationTween, matchTween;
    Timer pendingSwitch;
    bool isTurned = false;
    bool hasApplied = false;
};

/// Builds a game's canvas with its orientation: `auto& orientation = BuildStage<OrientationChange>(root);`.
template <std::derived_from<Orientation> Form, class... Args> Form& BuildStage(Node& root, const Args&... options) {
    Node& canvas = ScreenCanvas(root, "OC");
    return canvas.Add<Form>(canvas, options...);
}

} // namespace Kit
