#pragma once

#include "core/services/Singleton.h"
#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

/// Keeps the platform's landscape design on a portrait screen by turning each view's content a quarter clockwise.
/// Games are not touched.
class PlatformOrientationManager final : public Singleton<PlatformOrientationManager> {
public:
    /// With whether it is portrait, after every application, also when nothing changed.
    static Event<bool>& OnPlatformOrientationChanged();

    bool IsPortrait() const { return isPortrait; }
    /// In degrees.
    float CurrentRotation() const { return isPortrait ? -90 : 0; }
    Vec2 CurrentReferenceResolution() const;

    /// A square viewport is landscape. An empty one, and a call from inside an application, are ignored.
    void ApplyOrientation(int width, int height, bool animate);
    void ApplyToView(BaseCanvasView& view, bool animate);
    /// "1280,720", from a page that hosts the client.
    void OnWebGLDimensionsChanged(std::string_view dimensions);

    float transitionDuration = 0.25f;
    float baseWidth = BaseCanvasView::designSize.x;
    float baseHeight = BaseCanvasView::designSize.y;

private:
    void Awake() override;
    void Start() override { Reapply(); }
    void Reapply() { ApplyOrientation(int(viewport.x), int(viewport.y), false); }
    Routine ReapplyOnceSettled();
    void FitContent(Node& content) const;

    Vec2 viewport{0, 0};
    bool isPortrait = false;
    bool isApplyingOrientation = false;
    RoutineHandle delayedSceneLoadRoutine;
};

} // namespace Platform::Core
