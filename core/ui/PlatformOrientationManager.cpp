#include "core/ui/PlatformOrientationManager.h"

#include "core/services/PlatformLogger.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {
namespace {

/// Owns a view's turn, so that the turn and the view's own animations never stop each other.
struct Turn : Component {
    Tween tween;
};

bool IsEntering(const BaseCanvasView& view) { return view.IsShowing() && !view.IsFullyVisible(); }

} // namespace

Event<bool>& PlatformOrientationManager::OnPlatformOrientationChanged() {
    static Event<bool> event;
    return event;
}

void PlatformOrientationManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    viewport = Screen::Size();
    isPortrait = viewport.x < viewport.y;
    Screen::OnResized().Add(this, [this] { ApplyOrientation(Screen::Width(), Screen::Height(), true); });
    SceneLoad::OnSceneLoaded().Add(this, [this] {
        Reapply();
        RestartRoutine(delayedSceneLoadRoutine, ReapplyOnceSettled());
    });
    const auto adopt = [this](const Ref<BaseCanvasView>& view) {
        if (view && !IsEntering(*view)) ApplyToView(*view, false);
    };
    UIManager::OnViewRegistered().Add(this, adopt);
    UIManager::OnViewOpenedEvent().Add(this, adopt);
}

Routine PlatformOrientationManager::ReapplyOnceSettled() {
    co_await NextFrame();
    Reapply();
    co_await EndOfFrame();
    Reapply();
}

Vec2 PlatformOrientationManager::CurrentReferenceResolution() const {
    return isPortrait ? Vec2(baseHeight, baseWidth) : Vec2(baseWidth, baseHeight);
}

void PlatformOrientationManager::ApplyOrientation(int width, int height, bool animate) {
    if (width <= 0 || height <= 0 || isApplyingOrientation) return;
    viewport = Vec2(width, height);
    isPortrait = width < height;
    const Vec2 reference = CurrentReferenceResolution();
    PlatformLogger::Log("PlatformOrientationManager",
                        fmt::format("Applying orientation (Viewport: {}x{}, isPortrait: {}, RefRes: {:.0f}x{:.0f}, "
                                    "baseWidth: {}, baseHeight: {})",
                                    width, height, isPortrait, reference.x, reference.y, baseWidth, baseHeight));
    if (const auto ui = UIManager::Instance())
        for (const Ref<BaseCanvasView>& view : ui->LoadedViews()) ApplyToView(*view, animate);
    isApplyingOrientation = true;
    OnPlatformOrientationChanged().Raise(isPortrait);
    isApplyingOrientation = false;
}

void PlatformOrientationManager::ApplyToView(BaseCanvasView& view, bool animate) {
    Node& content = view.OcTarget();
    Turn& turn = content.GetOrAdd<Turn>();
    turn.tween.Kill();
    if (view.excludeFromOrientationRotation) return content.SetRotation(0);

    view.GetNode().Require<CanvasScaler>().SetReferenceResolution(CurrentReferenceResolution());
    const Vec2 position = IsEntering(view) || view.IsHiding() ? content.Position() : Vec2(0);
    FitContent(content);
    content.SetPosition(position);
    if (!animate || transitionDuration <= 0) return content.SetRotation(CurrentRotation());
    turn.tween =
        Tweens::Number(turn, content.Rotation(), CurrentRotation(), transitionDuration, [&content](double degrees) {
            content.SetRotation(float(degrees));
        }).SetEase(Ease::OutCubic);
}

void PlatformOrientationManager::FitContent(Node& content) const {
    if (!isPortrait) return content.SetPlace({.anchor = Anchor::Fill});
    const Vec2 scales = viewport / CurrentReferenceResolution();
    const float scale = std::min(scales.x, scales.y);
    content.SetPlace({.size = {std::max(baseWidth, viewport.y / scale), std::max(baseHeight, viewport.x / scale)}});
}

void PlatformOrientationManager::OnWebGLDimensionsChanged(std::string_view dimensions) {
    const std::vector<std::string> sides = Split(dimensions, ",");
    if (sides.size() == 2) ApplyOrientation(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0), true);
}

} // namespace Platform::Core
