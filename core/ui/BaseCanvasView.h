#pragma once

#include "core/ui/theme/ThemeSwapGroup.h"
#include "core/ui/view/DialogueBubble.h"
#include "core/ui/view/ViewAnimator.h"

namespace Platform::Core {

/// What the view manager and the drawing order must know of a view. The lobby and the login screen are roots of the
/// navigation path; the lobby draws below all others and the loading overlay above.
enum class ViewRole { Panel, Lobby, Login, LoadingOverlay, Toast };

/// A view with a logout button. A logout switches the button off and hides the view.
class ILogoutPanel {
public:
    virtual ~ILogoutPanel() = default;
    virtual void SetLogoutInteractable(bool interactable) = 0;
};

/// The base of every screen and popup of the platform; see README.md. A derived view sets its settings in its
/// constructor, builds its nodes in `BuildScreen`, and calls the base version of every hook that it overrides.
class BaseCanvasView : public Component {
public:
    static constexpr Vec2 designSize{2340, 1080};
    static constexpr TextGradient DefaultGoldenGradient{{0.969f, 0.953f, 0.549f, 1}, {1, 0.776f, 0.184f, 1}};

    /// Makes a view as a child of `parent`. It is awake, if the parent is active, but not shown.
    template <std::derived_from<BaseCanvasView> T> static T& Create(Node& parent, std::string name) {
        const auto build = [](Node& node) { static_cast<BaseCanvasView&>(node.Add<T>()).Assemble(); };
        return parent.Build(std::move(name), build).template Require<T>();
    }

    // Showing and hiding

    void Show(ViewArgs arguments = {}) { Show(nullptr, nullptr, std::move(arguments)); }
    /// `onHide` runs once, when a hide next completes. Showing a fully visible view only runs the hooks again.
    virtual void Show(Action onShow, Action onHide, ViewArgs arguments = {});
    virtual void Hide();
    virtual void HideImmediate();
    virtual void OnBack();
    virtual void CloseToLobby();

    bool IsActive() const { return GetNode().IsActiveSelf(); }
    bool IsShowing() const { return isShowing; }
    bool IsHiding() const { return isHiding; }
    bool IsFullyVisible() const { return isFullyVisible; }
    void SetFullyVisible(bool visible) { isFullyVisible = visible; }
    bool IsRoot() const { return role == ViewRole::Lobby || role == ViewRole::Login || isBackExit; }

    /// An argument of the last show, or `fallback` when it is absent or does not convert.
    template <class T> T GetArg(int index, T fallback = {}) const {
        return FindArg<T>(index).value_or(std::move(fallback));
    }
    template <class T> std::optional<T> FindArg(int index) const {
        if (index < 0 || index >= int(args.size())) return std::nullopt;
        return args[std::size_t(index)].template As<T>();
    }

    /// For the lobby: a view has opened over it, and the last one has closed.
    virtual void PauseBackgroundAnimations() {}
    virtual void ResumeBackgroundAnimations() {}

    // Animation

    void SetAnimationConfig(ViewInAnimationType in, ViewOutAnimationType out, std::optional<float> newInDuration = {},
                            std::optional<float> newOutDuration = {}, std::optional<Ease> newInEase = {},
                            std::optional<Ease> newOutEase = {});
    static ViewOutAnimationType GetReverseOutAnimation(ViewInAnimationType in);
    /// Puts the animation target to rest, and makes the view opaque or (without `resetAlpha`) transparent.
    virtual void ResetTransformProperties(bool resetAlpha);
    void KillCurrentTween() { animator.Kill(); }

    // Nodes and geometry

    Canvas& ViewCanvas() const { return *canvas; }
    CanvasGroup& ViewAlphaGroup() const { return *canvasGroup; }
    /// "Content": the node that `BuildScreen` filled, at least 2340 by 1080, and turned in portrait.
    Node& OcTarget() const { return *ocTarget; }
    Node& AnimationTargetTransform() const { return animationTarget ? *animationTarget : *ocTarget; }
    float GetCanvasWidth() const { return GetNode().Size().x; }
    float GetCanvasHeight() const { return GetNode().Size().y; }
    /// Along the design's own axes.
    float GetUiWidth() const;
    float GetUiHeight() const;

    void SetSortingOrder(int order) { canvas->SetSortingOrder(order); }
    void BringToFrontSortingOrder();
    static void RefreshAllCanvasSortingOrders();

    // Services

    void EnsureCurrentThemeApplied();
    /// Switches the mascot's script at once.
    void SetDialogueScriptKey(std::string_view key);

    /// Tab labels are golden, or keep their own gradient, while idle, and are black when selected.
    void RegisterTabButton(Button& button, std::optional<TextGradient> gradient = {});
    void RegisterTabButtons(const std::vector<Ref<Button>>& buttons);
    void ClearTabButtons() { tabBindings.clear(); }
    void UpdateTabButtonColors(const Button& selected);
    void MoveSelectedIndicator(Node& indicator, const Button& selected, float duration = 0.2f,
                               Ease ease = Ease::OutCubic, bool immediate = false);
    void UpdateTabVisuals(Node& indicator, const Button& selected, float duration = 0.2f, Ease ease = Ease::OutCubic,
                          bool immediate = false);

    /// Now, and again a frame later, when the content has settled.
    void ResetScrollPosition(ScrollView& scroll, float position, bool vertical = true);
    void ResetScrollToTop(ScrollView& scroll) { ResetScrollPosition(scroll, 1, true); }
    void ResetScrollToHorizontalStart(ScrollView& scroll) { ResetScrollPosition(scroll, 0, false); }
    static float GetSafeVerticalScrollPosition(const ScrollView& scroll, bool isListEmpty, float fallback = 1);
    static float GetSafeHorizontalScrollPosition(const ScrollView& scroll, bool isListEmpty, float fallback = 0);
    void StopAllScrollRoutines();

    /// Switches `loadingObject`, which by default is the view's first `Ui::Spinner`.
    virtual void SetLoadingActive(bool active);
    void ShowLoadingSpinner() { SetLoadingActive(true); }
    void HideLoadingSpinner() { SetLoadingActive(false); }

    // Settings

    ViewRole role = ViewRole::Panel;
    ViewInAnimationType inAnimation = ViewInAnimationType::FadeIn;
    float inDuration = 0.25f;
    Ease inEase = Ease::OutCubic;
    ViewOutAnimationType outAnimation = ViewOutAnimationType::FadeOut;
    float outDuration = 0.2f;
    Ease outEase = Ease::InCubic;
    /// The back key hides it.
    bool isBack = true;
    /// The back key asks to leave the application, unless `isBack` is set too.
    bool isBackExit = false;
    bool setAsLastSiblingOnShow = false;
    bool destroyOnHide = false;
    bool keepAcrossScenes = false;
    /// Stays active but unseen until it is shown.
    bool hideOnWake = false;
    /// It stays upright in portrait, and keeps the reference size of its own canvas scaler.
    bool excludeFromOrientationRotation = false;
    std::string dialogueScriptKey;
    std::vector<ThemeSwapGroup> themeGroups;
    /// What entrances and exits move, when not all of the content.
    Ref<Node> animationTarget;
    Ref<Node> loadingObject;

protected:
    /// Fills the content, before anything in it wakes.
    virtual void BuildScreen(Node& content) = 0;
    /// Once, when the view wakes: the place to wire buttons.
    virtual void Init() {}
    virtual void OnBeforeShow();
    virtual void OnAfterShow() {}
    virtual void OnBeforeHide();
    virtual void OnAfterHide() {}
    virtual void OnThemeApplied(ThemeType) {}

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct TabButtonLabelBinding {
        Ref<Button> button;
        Ref<Label> label;
        TextGradient idleGradient;
    };

    void Assemble();
    void Register();
    void ApplyTheme(ThemeType theme);
    void FinishShow(const Action& onShow);
    void CompleteHide();
    void Conceal();
    void LeaveCanvasStack();
    void StartDialogue();
    void StopDialogue();
    virtual void FindLoadingObject();

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> ocTarget;
    Ref<DialogueBubble> bubble;
    ViewAnimator animator{*this};
    ViewArgs args;
    std::vector<Action> hideCallbacks;
    bool isShowing = false;
    bool isHiding = false;
    bool isFullyVisible = false;
    std::optional<ThemeType> appliedTheme;
    std::vector<TabButtonLabelBinding> tabBindings;
    std::map<const ScrollView*, RoutineHandle> scrollResetRoutines;
};

} // namespace Platform::Core
