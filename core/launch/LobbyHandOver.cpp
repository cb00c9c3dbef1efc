/*
 * Moves the screen between lobby, loading overlay and popups in small steps that the launch code
 * puts in order. Nothing is stored here: each step looks up its view or manager anew and does
 * without it when it is absent. A view's motion is set before it is shown or hidden, so that the
 * coming animation uses it. The waiting steps are coroutines that check the overlay again as they
 * go, so they also end when it disappears.
 */
#include "core/launch/LobbyHandOver.h"

#include "core/launch/media/IAudioManager.h"
#include "core/lobby/LobbyController.h"
#include "core/ui/PlatformOrientationManager.h"

namespace Platform::Core {

void ViewMotion::ApplyTo(BaseCanvasView& view) const {
    view.SetAnimationConfig(in, out, inSeconds, outSeconds, inEase, outEase);
}

namespace LobbyHandOver {
namespace {

Ref<IUIManager> Views() { return PlatformContainer::TryResolveService<IUIManager>(); }
Ref<LobbyController> Lobby() { return LobbyController::Instance(); }
Ref<LoadingOverlayView> Overlay() { return LoadingOverlayView::Instance(); }

} // namespace

void HideLobby(const ViewMotion& motion) {
    if (!Lobby()) return;
    motion.ApplyTo(*Lobby());
    Lobby()->Hide();
}

void SuspendLobbyImmediate() {
    if (Lobby()) Lobby()->SuspendLobbyImmediate();
}

// The motion goes in first, because resuming starts the animation that uses it.
void ResumeLobby(const ViewMotion& motion, bool refreshUser) {
    if (!Lobby()) return;
    motion.ApplyTo(*Lobby());
    Lobby()->ResumeLobby(refreshUser);
}

Scene* LobbyScene() { return Lobby() ? &Lobby()->GetNode().GetScene() : nullptr; }

void ActivateLobbyScene() {
    if (Scene* scene = LobbyScene()) scene->MakeActive();
}

void ApplyPlatformOrientation() {
    const Ref<PlatformOrientationManager> orientation = PlatformOrientationManager::Instance();
    if (orientation) orientation->ApplyOrientation(Screen::Width(), Screen::Height(), false);
}

bool IsLobbyScrolling() { return Lobby() && Lobby()->IsUserScrollingOrTouching(); }

void SuspendMusic() {
    if (const auto audio = PlatformContainer::TryResolveService<IAudioManager>()) audio->OnGameLaunched();
}

void SetOverlayMotion(const ViewMotion& motion) {
    if (Overlay()) motion.ApplyTo(*Overlay());
}

// Without a style the overlay keeps the look it has. Called before ShowOverlay, so the bar of an
// earlier launch is not seen.
void PrepareOverlay(const ViewMotion& motion, std::optional<LoadingStyle> style) {
    if (!Overlay()) return;
    if (style) Overlay()->SetStyle(*style);
    motion.ApplyTo(*Overlay());
    Overlay()->ResetProgress();
}

void ClaimOverlay(LoadingSourceType source) {
    if (Views()) Views()->SetLoadingSource(source);
}

void ShowOverlay(LoadingSourceType source, const std::string& message, const std::string& title) {
    if (Views()) Views()->SetLoading(true, message, title, source);
}

void HideOverlay() {
    if (Views()) Views()->SetLoading(false, "Preparing for lobby...");
}

void SetTitle(const std::string& title) {
    if (Overlay()) Overlay()->SetTitle(title);
}

void SetProgress(float percent, const std::string& message) {
    if (Overlay()) Overlay()->SetProgress(percent, message);
}

Routine AnimateProgress(float from, float to, std::string message, float seconds) {
    for (float elapsed = Clock::RealDeltaTime(); elapsed < seconds; elapsed += Clock::RealDeltaTime()) {
        SetProgress(Lerp(from, to, elapsed / seconds), message);
        co_await NextFrame();
    }
    SetProgress(to, message);
}

// An overlay that is missing or hidden ends the wait, which could otherwise last forever. The
// extra tenth of a second passes in either case.
Routine WaitUntilCovered() {
    co_await WaitWhile([] { return Overlay() && Overlay()->IsShowing() && !Overlay()->IsFullyVisible(); });
    co_await WaitRealtime(0.1);
}

Routine WaitForSteps() {
    co_await WaitWhile([] { return Overlay() && Overlay()->IsShowing() && !Overlay()->IsStepSequenceDone(); });
}

// `show` must hold a function. It runs even without an overlay, so the caller can rely on its work
// being done.
Routine SwitchOff(std::function<void()> show) {
    if (Overlay()) co_await Overlay()->PlayCrtOff(std::move(show));
    else show();
}

Routine SwitchOn() {
    if (Overlay()) co_await Overlay()->PlayCrtOn();
}

// Without an overlay the 0.7 seconds are skipped as well.
Routine FadeOutForeground() {
    if (!Overlay()) co_return;
    co_await WaitRealtime(0.7);
    co_await Overlay()->FadeOutForeground();
}

// `onCleared` has to run on both paths, since a launch draws its game into the picture until then.
// With no overlay showing, it runs before this function returns.
void SlideInPreview(const Sprite& picture, float seconds, std::function<void()> onCleared) {
    if (!Overlay() || !Overlay()->IsShowing()) return onCleared();
    Overlay()->StartGamePreviewSlide(picture, seconds, Ease::OutCubic, std::move(onCleared));
}

void ClearPreview() {
    if (Overlay()) Overlay()->ClearGamePreview();
}

void ShowError(const std::string& title, const std::string& message) {
    if (Views()) Views()->ShowError(title, message);
}

void ShowToast(const std::string& message, float seconds) {
    if (Views()) Views()->ShowToast(message, seconds);
}

} // namespace LobbyHandOver
} // namespace Platform::Core
