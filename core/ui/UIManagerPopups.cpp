// The view manager's one-call popups, and its control of the loading overlay.

#include "bridges/PlatformNativeToast.h"
#include "core/ui/UIManager.h"
#include "core/ui/loading/LoadingOverlayView.h"
#include "core/ui/popups/ConfirmPopupView.h"
#include "core/ui/popups/ErrorPopupView.h"

namespace Platform::Core {

void UIManager::ShowError(const std::string& title, const std::string& message, Action onConfirm,
                          const std::string& buttonText, bool showCloseButton) {
    ShowView<ErrorPopupView>({title, message, std::move(onConfirm), buttonText, showCloseButton});
}

void UIManager::HideError() {
    if (IsViewShowing<ErrorPopupView>()) HideView<ErrorPopupView>();
}

void UIManager::ShowConfirm(const std::string& title, const std::string& message, Action onConfirm, Action onCancel,
                            const std::string& confirmText, const std::string& cancelText) {
    ShowView<ConfirmPopupView>({title, message, std::move(onConfirm), std::move(onCancel), confirmText, cancelText});
}

void UIManager::ShowToast(const std::string& message, float duration) { PlatformNativeToast::Show(message, duration); }

// Asks the overlay view itself, so loadingSource can be set while this is false.
bool UIManager::IsLoading() const { return IsViewShowing<LoadingOverlayView>(); }

void UIManager::SetLoading(bool show, const std::string& message, const std::string& title, LoadingSourceType source) {
    // Stops the timer first, so that an earlier ShowLoadingForDuration cannot hide an overlay that
    // a later caller has taken over.
    loadingOverlayDurationRoutine.Stop();
    if (!show) {
        loadingSource = LoadingSourceType::None;
        return HideView<LoadingOverlayView>();
    }
    // None keeps the present owner: after SetLoadingSource(Login), a plain SetLoading(true) still
    // belongs to Login, and the back key stays ignored.
    if (source != LoadingSourceType::None) loadingSource = source;
    ShowView<LoadingOverlayView>({message, title});
}

void UIManager::SetLoadingTitle(const std::string& title) {
    if (const auto overlay = GetView<LoadingOverlayView>()) overlay->SetTitle(title);
}

void UIManager::SetLoadingProgress(float percent, const std::string& message) {
    const auto overlay = GetView<LoadingOverlayView>();
    if (!overlay) return;
    // Progress alone brings the overlay up. It changes neither the source nor a running timer,
    // which may still hide the overlay.
    if (!overlay->IsShowing()) overlay->Show();
    overlay->SetProgress(percent, message);
}

void UIManager::ShowLoadingForDuration(float seconds, const std::string& message) {
    // Only the latest duration counts: a call for 3 seconds made 1 second into an earlier one for
    // 2 hides the overlay 3 seconds from now.
    loadingOverlayDurationRoutine.Stop();
    loadingOverlayDurationRoutine = StartRoutine(TimedOverlay(seconds, message));
}

// The message is taken by value, because the coroutine outlives the caller's string.
Routine UIManager::TimedOverlay(float seconds, std::string message) {
    SetLoading(true, message);
    co_await Wait(seconds);
    SetLoading(false);
}

} // namespace Platform::Core
