#pragma once

#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

/// Who owns the loading overlay.
enum class LoadingSourceType { None, Login, GameLaunching, GameExiting, Logout };

/// The view manager as the rest of the platform sees it. It registers itself in the container when it wakes.
class IUIManager {
public:
    virtual bool IsLoading() const = 0;
    virtual bool IsLogoutInProgress() const = 0;
    /// The view that the player looks at; may be empty.
    virtual Ref<BaseCanvasView> CurrentOpenedView() const = 0;

    // Views by type. There is one live view of each; `T` may be a base class that is abstract.

    /// Makes the view from the registry when it does not live yet. Empty when there is none to be had.
    template <class T> Ref<T> GetView() { return static_cast<T*>(FindOrCreateView(ViewType::Of<T>())); }
    template <class T> Ref<T> TryGetExistingLiveView() const {
        return static_cast<T*>(FindLiveView(ViewType::Of<T>()));
    }
    template <class T> bool HasView() const { return HasView(ViewType::Of<T>()); }
    template <class T> bool IsViewShowing() const {
        const Ref<T> view = TryGetExistingLiveView<T>();
        return view && view->IsShowing();
    }
    template <class T> void ShowView(ViewArgs args = {}) { ShowView<T>(nullptr, nullptr, std::move(args)); }
    template <class T> void ShowView(Action onShow, Action onHide, ViewArgs args = {}) {
        ShowView(ViewType::Of<T>(), std::move(onShow), std::move(onHide), std::move(args));
    }
    template <class T> void HideView() {
        if (BaseCanvasView* view = FindLiveView(ViewType::Of<T>())) view->Hide();
    }

    virtual void HideAllViews() = 0;
    virtual void CloseToLobby() = 0;
    virtual void RegisterView(BaseCanvasView& view) = 0;
    virtual void UnregisterView(BaseCanvasView& view) = 0;

    // Popups

    virtual void ShowError(const std::string& title, const std::string& message, Action onConfirm = {},
                           const std::string& buttonText = "OK", bool showCloseButton = true) = 0;
    void ShowError(const std::string& message, Action onConfirm = {}, const std::string& buttonText = "OK") {
        ShowError("Error", message, std::move(onConfirm), buttonText, true);
    }
    void ShowAlert(const std::string& title, const std::string& message, Action onConfirm = {},
                   const std::string& buttonText = "OK") {
        ShowError(title, message, std::move(onConfirm), buttonText, true);
    }
    /// Hides the error popup when it is showing, whatever it says.
    virtual void HideError() = 0;
    /// An empty text leaves the one that the popup showed last.
    virtual void ShowConfirm(const std::string& title, const std::string& message, Action onConfirm,
                             Action onCancel = {}, const std::string& confirmText = {},
                             const std::string& cancelText = {}) = 0;
    void ShowConfirm(Action onConfirm, Action onCancel = {}) {
        ShowConfirm({}, {}, std::move(onConfirm), std::move(onCancel));
    }
    virtual void ShowToast(const std::string& message, float duration = 2.5f) = 0;

    // The loading overlay

    /// Showing with the source `None` keeps the present owner; hiding clears it.
    virtual void SetLoading(bool show, const std::string& message = {}, const std::string& title = {},
                            LoadingSourceType source = LoadingSourceType::None) = 0;
    virtual void SetLoadingSource(LoadingSourceType source) = 0;
    virtual void SetLoadingTitle(const std::string& title) = 0;
    /// Shows the overlay when it is hidden.
    virtual void SetLoadingProgress(float percent, const std::string& message = {}) = 0;
    /// In game time.
    virtual void ShowLoadingForDuration(float seconds, const std::string& message = {}) = 0;

    // Leaving

    virtual void RequestExitConfirmation() = 0;
    virtual void RequestLogoutConfirmation() = 0;
    /// Signs the player out and goes back to the login screen.
    virtual void ExecuteLogout() = 0;

protected:
    struct ViewType {
        template <std::derived_from<BaseCanvasView> T> static ViewType Of() {
            return {typeid(T), std::is_abstract_v<T>,
                    [](const BaseCanvasView& view) { return dynamic_cast<const T*>(&view) != nullptr; }};
        }

        const std::type_info& id;
        bool isAbstract;
        bool (*includes)(const BaseCanvasView&);
    };

    ~IUIManager() = default;

    virtual BaseCanvasView* FindLiveView(const ViewType& type) const = 0;
    virtual BaseCanvasView* FindOrCreateView(const ViewType& type) = 0;
    virtual bool HasView(const ViewType& type) const = 0;
    virtual void ShowView(const ViewType& type, Action onShow, Action onHide, ViewArgs args) = 0;
};

} // namespace Platform::Core
