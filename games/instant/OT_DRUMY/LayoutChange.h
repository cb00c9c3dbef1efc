#pragma once

#include "GameManager.h"

namespace Platform::Games::OT_DRUMY {

/// Switches between the two layouts when the platform reports another size, and carries the balls in flight across.
/// It sits on the canvas, where the platform finds it as "OrientationChange".
class LayoutChange : public Component {
public:
    LayoutChange(CanvasScaler& scaler, UIManager& ui, GameManager& game) : scaler(scaler), ui(ui), game(game) {}

    /// "1080,2340"
    void SwitchDisplay(std::string dimensions);
    /// "IP" is a tablet.
    void DeviceCheck(std::string device);

    bool isboth = true;

private:
    void Start() override;
    Routine Change(glm::ivec2 size);
    void ShowLayout(glm::ivec2 size);
    void AdjustVerticalLayout(float aspect) const;
    /// Keeps the balls in flight on the board that is shown, with the choices that they were dropped under.
    void CaptureBalls();
    /// Takes every ball off the board that is shown.
    void CleanUpOldLayout() const;
    Routine RestoreBalls();
    float MatchFor(glm::ivec2 size) const;

    Ref<CanvasScaler> scaler;
    Ref<UIManager> ui;
    Ref<GameManager> game;
    std::string currentDevice = "MB";

    /// Of the last change that was completed.
    std::optional<glm::ivec2> lastSize;
    double lastOrientationChangeTime = -999;
    bool isTransitioning = false;
    std::string pendingDimensions;
    RoutineHandle orientationRoutine;
    Tween matchTween;
    /// They wait here even when another change interrupts theirs.
    std::deque<BallState> capturedBallStates;
};

} // namespace Platform::Games::OT_DRUMY
