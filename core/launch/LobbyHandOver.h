#pragma once

// The steps by which the screen passes from the lobby to the loading overlay and back, shared by games, web games and
// mini games. Each step is skipped when its view or manager does not exist, so a game also runs without a lobby. All
// waits are in real time.

#include "core/ui/IUIManager.h"
#include "core/ui/loading/LoadingOverlayView.h"

namespace Platform::Core {

/// How a view comes and goes. An ease of nothing leaves the view's own.
struct ViewMotion {
    void ApplyTo(BaseCanvasView& view) const;

    ViewInAnimationType in;
    ViewOutAnimationType out;
    float inSeconds;
    float outSeconds;
    std::optional<Ease> inEase = Ease::OutCubic;
    std::optional<Ease> outEase = Ease::OutCubic;
};

namespace LobbyHandOver {

// The lobby

void HideLobby(const ViewMotion& motion);
/// Nothing of it is drawn, heard or touched until it is resumed.
void SuspendLobbyImmediate();
/// Shows it, which also brings its music back.
void ResumeLobby(const ViewMotion& motion, bool refreshUser = true);
/// Null when it is not loaded.
Scene* LobbyScene();
void ActivateLobbyScene();
/// Lays the platform's views out for the screen as it is now, without animation.
void ApplyPlatformOrientation();
bool IsLobbyScrolling();
void SuspendMusic();

// The overlay

void SetOverlayMotion(const ViewMotion& motion);
/// Sets its motion and maybe its look, and resets its progress.
void PrepareOverlay(const ViewMotion& motion, std::optional<LoadingStyle> style = {});
/// The overlay's owner decides what the back key does.
void ClaimOverlay(LoadingSourceType source);
void ShowOverlay(LoadingSourceType source, const std::string& message, const std::string& title);
void HideOverlay();
void SetTitle(const std::string& title);
void SetProgress(float percent, const std::string& message);
Routine AnimateProgress(float from, float to, std::string message, float seconds);
/// Until the overlay is fully visible, and a moment more.
Routine WaitUntilCovered();
/// Until it has shown the steps of a launch.
Routine WaitForSteps();
/// Closes the picture like an old television; `show` raises the overlay behind that.
Routine SwitchOff(std::function<void()> show);
/// Opens the picture again, on the overlay.
Routine SwitchOn();
/// Lets the overlay be seen a moment, and fades all but its background.
Routine FadeOutForeground();
/// `onCleared` runs when the picture is no longer needed.
void SlideInPreview(const Sprite& picture, float seconds, std::function<void()> onCleared);
void ClearPreview();

// Popups

void ShowError(const std::string& title, const std::string& message);
void ShowToast(const std::string& message, float seconds);

} // namespace LobbyHandOver
} // namespace Platform::Core
