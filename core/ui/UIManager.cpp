/*
 * Keeps a table of live views, one row for each concrete type, and a navigation path fed by the
 * openings and closings that views report. A request to show a type tries the table first, then a
 * registered template, then a search of the scene, and logs a warning when all three fail.
 * RegisterView is the one way into the table, for discovered and spawned views alike. Rows whose
 * view has died are dropped on each scene load and on each unregistration. The lobby, the login
 * screen and the overlay are found by role instead of type.
 */
#include "core/ui/UIManager.h"

#include "core/services/PlatformLogger.h"

namespace Platform::Core {

Event<Ref<BaseCanvasView>>& UIManager::OnViewRegistered() {
    static Event<Ref<BaseCanvasView>> event;
    return event;
}

Event<Ref<BaseCanvasView>>& UIManager::OnViewOpenedEvent() {
    static Event<Ref<BaseCanvasView>> event;
    return event;
}

void UIManager::Awake() {
    Singleton::Awake();
    // An object that is not the singleton instance stops here, so it neither replaces the
    // registered service nor listens to scene loads.
    if (!IsInstance()) return;
    PlatformContainer::RegisterService<IUIManager>(this);
    SceneLoad::OnSceneLoaded().Add(this, &UIManager::OnSceneLoaded);
    DiscoverSceneViews();
}

void UIManager::DiscoverSceneViews() {
    for (const Ref<BaseCanvasView>& view : FindComponents<BaseCanvasView>(Search::All)) {
        if (!view) continue;
        const std::type_info& type = typeid(*view.Get());
        // The lookup is by exact dynamic type, so a view of a derived class is no duplicate of its
        // base.
        const BaseCanvasView* live = FindLiveView({type, false, nullptr});
        if (!live || live == view.Get()) {
            RegisterView(*view);
            continue;
        }
        PlatformLogger::LogWarning(logTag,
                                   fmt::format("Duplicate view of type '{}' detected on '{}'. Destroying duplicate.",
                                               TypeName(type.name()), view->GetNode().Name()));
        view->GetNode().Destroy();
    }
}

void UIManager::OnSceneLoaded(Ref<Scene> scene) {
    // Views die with their scene, and this clears their rows before the roles are looked up below.
    std::erase_if(views, [](const auto& row) { return !row.second; });
    path.CleanDeadReferences();
    // During a logout SlideToLogin still animates the overlay across this very load and hides it
    // itself, so hiding it here would cut that short.
    if (!scene || !EqualsIgnoreCase(scene->Name(), LoginSceneName) || loadingSource == LoadingSourceType::Logout)
        return;
    if (IsLoading()) ViewInRole(ViewRole::LoadingOverlay)->Hide();
    loadingSource = LoadingSourceType::None;
}

std::string UIManager::CurrentOpenedViewName() const { return path.Current() ? path.Current()->GetNode().Name() : ""; }

// Callers walk this copy while they hide views, since a hide can destroy a view and so erase rows
// from the table.
std::vector<Ref<BaseCanvasView>> UIManager::LoadedViews() const {
    std::vector<Ref<BaseCanvasView>> loaded;
    for (const auto& [type, view] : views)
        if (view) loaded.push_back(view);
    return loaded;
}

Ref<BaseCanvasView> UIManager::ViewInRole(ViewRole role) const {
    for (const auto& [type, view] : views)
        if (view && view->role == role) return view;
    return nullptr;
}

BaseCanvasView* UIManager::FindLiveView(const ViewType& type) const {
    for (const auto& [listedAs, view] : views)
        if (view && (type.isAbstract ? type.includes(*view) : listedAs == type.id)) return view.Get();
    return nullptr;
}

bool UIManager::HasView(const ViewType& type) const {
    // A template is enough, and nothing is created. A scene view that was never registered does
    // not count.
    return FindLiveView(type) || ViewRegistryTable::HasTemplate(type.id);
}

BaseCanvasView* UIManager::FindOrCreateView(const ViewType& type) {
    if (BaseCanvasView* live = FindLiveView(type)) return live;
    if (const auto* viewTemplate = ViewRegistryTable::GetTemplate(type.id)) return Spawn(*viewTemplate);
    for (const Ref<BaseCanvasView>& view : FindComponents<BaseCanvasView>(Search::All)) {
        BaseCanvasView& found = *view;
        // An abstract request takes the first view that its test includes; a concrete one needs
        // the exact type.
        if (type.isAbstract ? !type.includes(found) : typeid(found) != type.id) continue;
        RegisterView(found);
        return &found;
    }
    return nullptr;
}

BaseCanvasView* UIManager::Spawn(const ViewRegistryTable::Template& viewTemplate) {
    const Ref<BaseCanvasView> lobby = ViewInRole(ViewRole::Lobby);
    // Sharing the lobby's parent ties the new view to the lobby's scene.
    Node& parent = lobby ? *lobby->GetNode().Parent() : Scene::Active().Root();
    const Ref<BaseCanvasView> view = viewTemplate(parent);
    if (!view) return nullptr;
    // Sibling indices compare only under one parent. With the lobby at index 2 the view goes to 3,
    // ahead of later siblings.
    if (lobby && view->GetNode().Parent() == &parent)
        view->GetNode().SetSiblingIndex(lobby->GetNode().SiblingIndex() + 1);
    // Must come before RegisterView, which puts an active root or showing view on the path at
    // once.
    view->GetNode().SetActive(false);
    RegisterView(*view);
    return view.Get();
}

void UIManager::ShowView(const ViewType& type, Action onShow, Action onHide, ViewArgs args) {
    if (BaseCanvasView* view = FindOrCreateView(type))
        return view->Show(std::move(onShow), std::move(onHide), std::move(args));
    PlatformLogger::LogWarning(
        logTag, fmt::format("View of type '{}' is not registered and could not be loaded from ViewRegistryTable.",
                            TypeName(type.id.name())));
}

void UIManager::ShowViewNamed(std::string_view name, ViewArgs args) {
    if (const std::type_info* type = ViewRegistryTable::TypeNamed(name))
        return ShowView(ViewType{*type, false, nullptr}, nullptr, nullptr, std::move(args));
    PlatformLogger::LogWarning(logTag, fmt::format("No view is registered under the name '{}'.", name));
}

void UIManager::RegisterView(BaseCanvasView& view) {
    const Ref<BaseCanvasView> overlay = ViewInRole(ViewRole::LoadingOverlay);
    // The overlay already listed may register again; only a different one is refused, and it gets
    // no row and raises no event.
    if (view.role == ViewRole::LoadingOverlay && overlay && overlay.Get() != &view) {
        PlatformLogger::LogWarning(
            logTag,
            fmt::format("Duplicate LoadingOverlayView on '{}' ignored during RegisterView.", view.GetNode().Name()));
        return;
    }
    // A newer view of the same type takes over the existing row and keeps its place in the order.
    const auto row = std::ranges::find_if(views, [&](const auto& listed) { return listed.first == typeid(view); });
    if (row == views.end()) views.emplace_back(typeid(view), view);
    else row->second = view;
    OnViewRegistered().Raise(view);
    const bool passing = view.role == ViewRole::LoadingOverlay || view.role == ViewRole::Toast;
    // A view already on the path is left alone, because opening it again cuts what lies above it:
    // Lobby, A, B becomes Lobby, A.
    if (view.GetNode().IsActive() && (view.IsRoot() || view.IsShowing()) && !passing && !path.Holds(view))
        OnViewOpened(view);
}

void UIManager::UnregisterView(BaseCanvasView& view) {
    std::erase_if(views, [&](const auto& row) { return !row.second || row.second.Get() == &view; });
    path.Forget(view);
}

void UIManager::OnViewOpened(BaseCanvasView& view) {
    // Raised before the path changes, so a listener that asks for the current view still gets the
    // previous one.
    OnViewOpenedEvent().Raise(view);
    path.Open(view);
    if (view.role == ViewRole::Lobby || view.role == ViewRole::LoadingOverlay) return;
    if (const Ref<BaseCanvasView> lobby = ViewInRole(ViewRole::Lobby)) lobby->PauseBackgroundAnimations();
}

void UIManager::OnViewClosed(BaseCanvasView& view) {
    path.Close(view);
    const Ref<BaseCanvasView> lobby = ViewInRole(ViewRole::Lobby);
    // The path decides, not the screen: the lobby resumes even if a view that the path has
    // forgotten is still showing.
    if (lobby && (!path.Current() || path.Current() == lobby)) lobby->ResumeBackgroundAnimations();
}

void UIManager::HideAllViews() {
    for (const Ref<BaseCanvasView>& view : LoadedViews())
        if (view && view->IsShowing()) view->Hide();
}

void UIManager::CloseToLobby() {
    // Goes from the top of the path down, then through the loaded views to catch those still on
    // screen but no longer on the path. A view in both lists is skipped the second time, as it no
    // longer shows, and one destroyed by its own hide reads as null.
    std::vector<Ref<BaseCanvasView>> open(path.Entries().rbegin(), path.Entries().rend());
    std::ranges::copy(LoadedViews(), std::back_inserter(open));
    for (const Ref<BaseCanvasView>& view : open)
        if (view && !view->IsRoot() && view->IsShowing()) view->Hide();
    const Ref<BaseCanvasView> lobby = ViewInRole(ViewRole::Lobby);
    if (lobby && !lobby->IsShowing()) lobby->Show();
}

} // namespace Platform::Core
