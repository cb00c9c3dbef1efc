/*
 * Runs the life of a screen: building it, registering it with the `UIManager`, showing and hiding
 * it with animations, theming it and placing it above or below others. `Show` and `Hide` set the
 * state flags first and let the animator finish the work through `FinishShow` and `CompleteHide`.
 * All views share one stack, from which their sorting orders are worked out. Hooks and callbacks
 * may hide, reshow or destroy the view, so the state is checked again after many of them.
 */
#include "core/ui/BaseCanvasView.h"

#include "core/ui/PlatformOrientationManager.h"
#include "core/ui/ThemeController.h"
#include "core/ui/UIManager.h"
#include "core/ui/look/Look.h"

namespace Platform::Core {
namespace {

// Ordinary views stay within 10 to 250, which leaves the lobby below them and the loading overlay
// above them.
constexpr int lobbyOrder = 0;
constexpr int lowestOrder = 10;
constexpr int highestOrder = 250;
constexpr int overlayOrder = 300;

/// The views in the order in which they were last shown.
std::vector<Ref<BaseCanvasView>> activeCanvasStack;

// For an ordinary view, a wanted 1 becomes 10 and a wanted 255 becomes 250. The other two roles
// ignore the wish.
int OrderFor(const BaseCanvasView& view, int wanted) {
    if (view.role == ViewRole::LoadingOverlay) return overlayOrder;
    return view.role == ViewRole::Lobby ? lobbyOrder : std::clamp(wanted, lowestOrder, highestOrder);
}

bool IsTurned() {
    const auto orientation = PlatformOrientationManager::Instance();
    return orientation && orientation->IsPortrait();
}

} // namespace

void BaseCanvasView::Assemble() {
    Node& node = GetNode();
    canvas = node.Add<Canvas>(0);
    canvasGroup = node.Add<CanvasGroup>();
    node.Add<CanvasScaler>(designSize).Apply();
    Themed(node, [](Node& root, const Look& look) { SetTheme(root, look.EngineTheme()); });
    ocTarget = Group(node, "Content");
    BuildScreen(*ocTarget);
    bubble = node.GetInChildren<DialogueBubble>(Search::All);
    // Comes last, so that the rest state is that of the finished screen.
    animator.RecordRestState();
}

void BaseCanvasView::Awake() {
    // Must come before a theme is applied, or the themed look would be kept as the original.
    for (ThemeSwapGroup& group : themeGroups) group.CacheOriginals();
    if (keepAcrossScenes) GetNode().SetParent(Scene::Persistent().Root(), Keep::Local);
    ThemeController::OnThemeChanged().Add(this, &BaseCanvasView::ApplyTheme);
    Init();
    Register();
    // `Show` sets `isShowing` before it activates the node, so a view woken by its own `Show` is
    // not concealed again.
    if (hideOnWake && !isShowing) {
        SetSortingOrder(0);
        Conceal();
    }
}

void BaseCanvasView::OnEnable() {
    Register();
    if (!hideOnWake) StartDialogue();
}

void BaseCanvasView::Start() {
    Register();
    EnsureCurrentThemeApplied();
}

void BaseCanvasView::OnDisable() { StopDialogue(); }

void BaseCanvasView::OnDestroy() {
    LeaveCanvasStack();
    if (const auto ui = UIManager::Instance()) ui->UnregisterView(*this);
}

// Does nothing while there is no `UIManager`, which is why waking, enabling and starting each try
// it. Registering the same view repeatedly must therefore be harmless.
void BaseCanvasView::Register() {
    if (const auto ui = UIManager::Instance()) ui->RegisterView(*this);
}

void BaseCanvasView::Show(Action onShow, Action onHide, ViewArgs arguments) {
    args = std::move(arguments);
    animator.Kill();
    // Callbacks add up: two calls of `Show` before one completed hide leave both to run then.
    if (onHide) hideCallbacks.push_back(std::move(onHide));
    // An already visible view gets its new arguments and hooks but no animation, and keeps its
    // place in the stack.
    if (isFullyVisible && isShowing && IsActive()) {
        EnsureCurrentThemeApplied();
        OnBeforeShow();
        return FinishShow(onShow);
    }

    isShowing = true;
    isHiding = false;
    isFullyVisible = false;
    GetNode().SetActive(true);
    // Activating the node can run code that destroys the view.
    if (!IsAlive()) return;
    canvas->SetEnabled(true);
    if (setAsLastSiblingOnShow) GetNode().SetAsLastSibling();
    BringToFrontSortingOrder();
    if (const auto orientation = PlatformOrientationManager::Instance()) orientation->ApplyToView(*this, false);
    EnsureCurrentThemeApplied();
    OnBeforeShow();
    // The hook may have found nothing to show.
    if (!IsAlive() || !isShowing) return;
    animator.PlayIn([this, onShow = std::move(onShow)] { FinishShow(onShow); });
    // The animation may finish at once and `onShow` may close the view, so the manager hears of it
    // only if it is still showing.
    if (const auto ui = UIManager::Instance(); ui && IsAlive() && isShowing) ui->OnViewOpened(*this);
}

void BaseCanvasView::FinishShow(const Action& onShow) {
    isFullyVisible = isShowing;
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
    canvasGroup->interactable = true;
    if (onShow) onShow();
    if (IsAlive()) OnAfterShow();
}

void BaseCanvasView::Hide() {
    // A view that is active but was never shown can still be hidden; a second call during the
    // animation does nothing.
    if (isHiding || (!isShowing && !IsActive())) return;
    isShowing = false;
    isHiding = true;
    isFullyVisible = false;
    OnBeforeHide();
    animator.PlayOut([this] { CompleteHide(); });
    if (const auto ui = UIManager::Instance(); ui && !isShowing) ui->OnViewClosed(*this);
}

// Has no such guard, so it can cut short a running `Hide`. `OnBeforeHide` then runs a second time,
// which overrides must bear.
void BaseCanvasView::HideImmediate() {
    animator.Kill();
    isShowing = false;
    isHiding = false;
    isFullyVisible = false;
    OnBeforeHide();
    CompleteHide();
    if (const auto ui = UIManager::Instance(); ui && !isShowing) ui->OnViewClosed(*this);
}

void BaseCanvasView::CompleteHide() {
    isHiding = false;
    Conceal();
    GetNode().SetActive(false);
    // The list is emptied before the callbacks run, so one added by a callback's own `Show` waits
    // for the next hide.
    for (const Action& callback : std::exchange(hideCallbacks, {})) Guarded("A view's hide callback", callback);
    // A callback may have shown the view again, or destroyed it.
    if (!IsAlive() || isShowing) return;
    SetSortingOrder(0);
    LeaveCanvasStack();
    OnAfterHide();
    // Kept until now so that the callbacks and `OnAfterHide` can still read the arguments.
    args.clear();
    if (destroyOnHide) GetNode().Destroy();
}

void BaseCanvasView::Conceal() {
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    canvas->SetEnabled(false);
}

void BaseCanvasView::OnBeforeShow() { StartDialogue(); }

void BaseCanvasView::OnBeforeHide() {
    StopAllScrollRoutines();
    StopDialogue();
}

// `isBack` wins over `isBackExit`. The reversed animation replaces the configured one and stays in
// place for later hides.
void BaseCanvasView::OnBack() {
    if (isBack) {
        outAnimation = GetReverseOutAnimation(inAnimation);
        Hide();
    } else if (const auto ui = UIManager::Instance(); ui && isBackExit) {
        ui->RequestExitConfirmation();
    }
}

void BaseCanvasView::CloseToLobby() {
    if (const auto ui = UIManager::Instance()) ui->CloseToLobby();
    else Hide();
}

// Durations and eases left out keep their present values, while both animation types are always
// replaced.
void BaseCanvasView::SetAnimationConfig(ViewInAnimationType in, ViewOutAnimationType out,
                                        std::optional<float> newInDuration, std::optional<float> newOutDuration,
                                        std::optional<Ease> newInEase, std::optional<Ease> newOutEase) {
    inAnimation = in;
    outAnimation = out;
    inDuration = newInDuration.value_or(inDuration);
    outDuration = newOutDuration.value_or(outDuration);
    inEase = newInEase.value_or(inEase);
    outEase = newOutEase.value_or(outEase);
}

ViewOutAnimationType BaseCanvasView::GetReverseOutAnimation(ViewInAnimationType in) {
    using In = ViewInAnimationType;
    using Out = ViewOutAnimationType;
    switch (in) {
    case In::FadeIn: return Out::FadeOut;
    case In::ScalePop: return Out::ScalePop;
    case In::ScaleFade: return Out::ScaleFade;
    case In::SlideFromRight: return Out::SlideToRight;
    case In::SlideFromLeft: return Out::SlideToLeft;
    case In::SlideFromBottom: return Out::SlideToBottom;
    case In::SlideFromTop:
    case In::DropBounce: return Out::SlideToTop;
    case In::None: break;
    }
    return Out::None;
}

void BaseCanvasView::ResetTransformProperties(bool resetAlpha) {
    animator.PutTargetAtRest();
    canvasGroup->alpha = resetAlpha ? 1 : 0;
    canvasGroup->blocksRaycasts = resetAlpha;
}

// On a turned screen the sides swap: a canvas 1920 wide and 1080 high gives a width of 1080,
// unless the view is excluded from rotation.
float BaseCanvasView::GetUiWidth() const {
    return IsTurned() && !excludeFromOrientationRotation ? GetCanvasHeight() : GetCanvasWidth();
}

float BaseCanvasView::GetUiHeight() const {
    return IsTurned() && !excludeFromOrientationRotation ? GetCanvasWidth() : GetCanvasHeight();
}

void BaseCanvasView::BringToFrontSortingOrder() {
    int top = 0;
    for (const Ref<BaseCanvasView>& other : activeCanvasStack) {
        // Counting the overlay's 300 would push every ordinary view to the upper limit of 250.
        if (!other || other.Get() == this || other->role == ViewRole::LoadingOverlay) continue;
        if (other->GetNode().IsActive() && other->canvas->IsEnabled())
            top = std::max(top, other->canvas->SortingOrder());
    }
    // With others at 10 and 15 this view gets 16; with none it wants 1 and gets 10.
    SetSortingOrder(OrderFor(*this, top + 1));
    // Removed and added again, so the view appears once, as the last shown.
    std::erase(activeCanvasStack, Ref(this));
    activeCanvasStack.emplace_back(this);
}

void BaseCanvasView::LeaveCanvasStack() {
    std::erase(activeCanvasStack, Ref(this));
    RefreshAllCanvasSortingOrders();
}

// Closes the gaps left by hidden views: three ordinary ones get 10, 15 and 20. A lobby in the
// stack stays at 0 but still uses up a step.
void BaseCanvasView::RefreshAllCanvasSortingOrders() {
    std::erase_if(activeCanvasStack, [](const Ref<BaseCanvasView>& view) {
        return !view || !view->GetNode().IsActive() || !view->isShowing;
    });
    int order = lowestOrder;
    for (const Ref<BaseCanvasView>& view : activeCanvasStack) {
        view->SetSortingOrder(OrderFor(*view, order));
        order += 5;
    }
}

void BaseCanvasView::EnsureCurrentThemeApplied() { ApplyTheme(ThemeController::CurrentTheme()); }

void BaseCanvasView::ApplyTheme(ThemeType theme) {
    // Makes repeated calls cheap, so `Start` and each `Show` can ask for the current theme.
    if (appliedTheme == theme) return;
    for (ThemeSwapGroup& group : themeGroups) group.Apply(theme);
    appliedTheme = theme;
    OnThemeApplied(theme);
}

} // namespace Platform::Core
