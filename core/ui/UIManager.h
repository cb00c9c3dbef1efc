#pragma once

#include "core/services/Singleton.h"
#include "core/ui/IUIManager.h"
#include "core/ui/ViewRegistryTable.h"
#include "core/ui/view/NavigationPath.h"

namespace Platform::Core {

/// Keeps one live view of each type and the navigation path, turns the back key into the right action, and runs the
/// logout and the exit. It lives for the whole process; views belong to their scenes.
class UIManager final : public Singleton<UIManager>, public IUIManager {
public:
    static constexpr std::string_view LoginSceneName = "LoginScene";
    static constexpr double BackInputCooldownSeconds = 0.35;

    /// On every registration, repeated ones too, and on every opening.
    static Event<Ref<BaseCanvasView>>& OnViewRegistered();
    static Event<Ref<BaseCanvasView>>& OnViewOpenedEvent();

    using IUIManager::HasView;
    using IUIManager::ShowConfirm;
    using IUIManager::ShowError;
    using IUIManager::ShowView;

    bool IsLoading() const override;
    bool IsLogoutInProgress() const override { return logoutRoutine.IsRunning(); }
    LoadingSourceType CurrentLoadingSource() const { return loadingSource; }
    Ref<BaseCanvasView> CurrentOpenedView() const override { return path.Current(); }
    std::string CurrentOpenedViewName() const;
    const std::vector<Ref<BaseCanvasView>>& GetNavigationPath() const { return path.Entries(); }
    /// A snapshot, in the order of registration.
    std::vector<Ref<BaseCanvasView>> LoadedViews() const;
    /// The lobby, the login screen or the overlay, for code that need not know its class.
    Ref<BaseCanvasView> ViewInRole(ViewRole role) const;

    /// By the name of its class, for a caller that need not include it.
    void ShowViewNamed(std::string_view name, ViewArgs args = {});
    void HideAllViews() override;
    void CloseToLobby() override;
    void RegisterView(BaseCanvasView& view) override;
    void UnregisterView(BaseCanvasView& view) override;
    /// Views report their shows and hides themselves.
    void OnViewOpened(BaseCanvasView& view);
    void OnViewClosed(BaseCanvasView& view);

    void ShowError(const std::string& title, const std::string& message, Action onConfirm = {},
                   const std::string& buttonText = "OK", bool showCloseButton = true) override;
    void HideError() override;
    void ShowConfirm(const std::string& title, const std::string& message, Action onConfirm, Action onCancel = {},
                     const std::string& confirmText = {}, const std::string& cancelText = {}) override;
    void ShowToast(const std::string& message, float duration = 2.5f) override;

    void SetLoading(bool show, const std::string& message = {}, const std::string& title = {},
                    LoadingSourceType source = LoadingSourceType::None) override;
    void SetLoadingSource(LoadingSourceType source) override { loadingSource = source; }
    void SetLoadingTitle(const std::string& title) override;
    void SetLoadingProgress(float percent, const std::string& message = {}) override;
    void ShowLoadingForDuration(float seconds, const std::string& message = {}) override;

    void TriggerBackNavigation();
    void RequestExitConfirmation() override;
    void RequestLogoutConfirmation() override;
    void ExecuteLogout() override;
    void SetLogoutInteractable(bool interactable);
    void QuitApplication();

    // For a page that hosts the client.
    void OnBrowserBackPressed();
    void ReturnToLogin();

    bool enableEscapeKeyBack = true;

private:
    static constexpr std::string_view logTag = "UIManager";

    void Awake() override;
    void Update() override;

    BaseCanvasView* FindLiveView(const ViewType& type) const override;
    BaseCanvasView* FindOrCreateView(const ViewType& type) override;
    bool HasView(const ViewType& type) const override;
    void ShowView(const ViewType& type, Action onShow, Action onHide, ViewArgs args) override;
    BaseCanvasView* Spawn(const ViewRegistryTable::Template& viewTemplate);
    void DiscoverSceneViews();
    void OnSceneLoaded(Ref<Scene> scene);

    void HandleBackNavigation();
    void HandleLoadingBack();
    Routine TimedOverlay(float seconds, std::string message);
    Routine Quit();
    Routine Logout();
    Routine SendLogout(double patience, std::string warning);
    Routine SlideToLogin();
    void HideLogoutPanels();

    std::vector<std::pair<std::type_index, Ref<BaseCanvasView>>> views;
    NavigationPath path;
    LoadingSourceType loadingSource = LoadingSourceType::None;
    double lastBackActionTime = 0;
    RoutineHandle loadingOverlayDurationRoutine;
    RoutineHandle logoutRoutine;
};

} // namespace Platform::Core
