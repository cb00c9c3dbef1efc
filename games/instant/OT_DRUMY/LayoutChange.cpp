#include "LayoutChange.h"

#include "kit/orientation/TurningOrientation.h"

namespace Platform::Games::OT_DRUMY {
namespace {

constexpr float transitionDuration = 0.3f;
constexpr double debounceDelay = 0.5;
constexpr double ballTransitionDelay = 0.1;
constexpr double unlockDelay = 0.8;
constexpr int maxRowVariance = 1;

const auto orientationInfo = Reflect<LayoutChange>("Platform.Games.OT_DRUMY", "OrientationChange")
                                 .Method("SwitchDisplay", &LayoutChange::SwitchDisplay)
                                 .Method("DeviceCheck", &LayoutChange::DeviceCheck)
                                 .Field("IsBothSupported", &LayoutChange::isboth);

glm::ivec2 WindowSize() { return {Screen::Width(), Screen::Height()}; }

} // namespace

void LayoutChange::Start() {
    // The first frame already has the right layout.
    scaler->SetMatch(MatchFor(WindowSize()));
    ShowLayout(WindowSize());
    SwitchDisplay(fmt::format("{},{}", Screen::Width(), Screen::Height()));
}

float LayoutChange::MatchFor(glm::ivec2 size) const {
    return Kit::TurningOrientation::MatchFor(size, scaler->ReferenceResolution());
}

void LayoutChange::DeviceCheck(std::string device) {
    Log::Info("[OrientationChange] Device detected: {}", device);
    currentDevice = std::move(device);
    scaler->SetMatch(MatchFor(lastSize.value_or(WindowSize())));
}

void LayoutChange::SwitchDisplay(std::string dimensions) {
    const std::optional<glm::ivec2> size = ParseSizeText(dimensions);
    if (!size) return;
    // During a change the last size is no duplicate: the window has gone back to it.
    if (size == lastSize && !isTransitioning) {
        pendingDimensions.clear();
        return Log::Info("[OrientationChange] Ignoring duplicate dimension event");
    }
    if (const double since = Clock::Time() - lastOrientationChangeTime; isTransitioning && since < debounceDelay) {
        pendingDimensions = std::move(dimensions);
        return Log::Info("[OrientationChange] Debouncing ({:.2f}s)", since);
    }
    pendingDimensions.clear();
    lastOrientationChangeTime = Clock::Time();
    Log::Info("[OrientationChange] ========== NEW ORIENTATION: {}x{} ==========", size->x, size->y);
    RestartRoutine(orientationRoutine, Change(*size));
}

Routine LayoutChange::Change(glm::ivec2 size) {
    isTransitioning = true;
    game->LockSettingsDuringOrientationChange(true);
    for (const ScreenLayout& layout : ui->Layouts()) layout.launcher->held = true;
    for (const BallState& ball : ui->Active().launcher->CaptureBalls()) capturedBallStates.push_back(ball);

    matchTween.Kill();
    const auto setMatch = [this](double match) { scaler->SetMatch(float(match)); };
    matchTween =
        Tweens::Number(this, scaler->Match(), MatchFor(size), transitionDuration, setMatch).SetEase(Ease::InOutQuad);
    co_await matchTween;
    ShowLayout(size);
    co_await RestoreBalls();
    ui->Active().launcher->held = false;
    lastSize = size;
    isTransitioning = false;
    Log::Info("[OrientationChange] ========== ORIENTATION CHANGE COMPLETE ==========");

    co_await WaitRealtime(unlockDelay);
    game->LockSettingsDuringOrientationChange(false);
    if (!pendingDimensions.empty())
        After(this, 0.1, [this] { SwitchDisplay(std::exchange(pendingDimensions, {})); }, TimeBase::Real);
}

void LayoutChange::ShowLayout(glm::ivec2 size) {
    const bool landscape = size.x > size.y;
    if (!landscape) AdjustVerticalLayout(float(size.y) / float(size.x));
    const ScreenLayout& before = ui->Active();
    const ScreenLayout& next = ui->Layouts()[landscape ? 0 : 1];
    if (&next == &before) return;
    next.launcher->TakeQueue(*before.launcher);
    ui->SwitchToLayout(landscape);
}

void LayoutChange::AdjustVerticalLayout(float aspect) const {
    constexpr float split = 0.37f;
    constexpr Vec2 boardPadding{24, 110};
    constexpr float boardYOffset = -100;
    constexpr float tabletPadding = 0.6f;
    constexpr float usualAspect = 1.777f;

    Vec2 padding = boardPadding * (aspect < 1.5f || currentDevice == "IP" ? tabletPadding : 1);
    padding.y += (1 - split) * scaler->ReferenceResolution().y * std::max(aspect - usualAspect, 0.0f) * 0.5f;
    const ScreenLayout& vertical = ui->Layouts()[1];
    const float top = boardPadding.y;
    const float bottom = padding.y + boardYOffset;
    vertical.boardArea->SetPlace({{{0, split}, {1, 1}}, {0, (bottom - top) / 2}, {-2 * padding.x, -top - bottom}});
    vertical.bottomPanel->SetPlace({.anchor = {{0, 0}, {1, split}}});
}

Routine LayoutChange::RestoreBalls() {
    BallLauncher& launcher = *ui->Active().launcher;
    while (!capturedBallStates.empty()) {
        co_await WaitUntil([&launcher] { return launcher.HasAvailableBalls(); });
        const BallState ball = capturedBallStates.front();
        capturedBallStates.pop_front();
        const int row = ball.estimatedCurrentRow + Random::Range(-maxRowVariance, maxRowVariance + 1);
        launcher.DropBallFromRow(ball.targetCatcherIndex, std::max(row, 0));
        co_await WaitRealtime(ballTransitionDelay);
    }
}

} // namespace Platform::Games::OT_DRUMY
