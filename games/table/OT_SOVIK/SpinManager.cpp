/*
 * Animates the wheel and the ball so that the ball ends in a pocket known beforehand.
 * StartSpinning resets the shared position, angle and speeds, then awaits three phases: Revolve
 * spirals the ball inwards, RunToStopper carries it on until it is level with the pocket, and
 * Settle draws it in while the wheel comes to rest. Each phase starts from the state the one
 * before leaves, so their order is fixed.
 */
#include "SpinManager.h"

namespace Platform::Games::OT_SOVIK {

namespace {

// From 223, 69 it takes 36 steps of -2, -1 to reach both limits at once, 151 and 33.
constexpr Vec2 initialBallPosition{223, 69}, innerLimit{151, 33}, spiralStep{-2, -1};
constexpr float pocketRadius = 155;
constexpr float wheelDegreesPerSecond = 719.0f / 2, trackDegreesPerSecond = 360;

float AngleOf(Vec2 point) { return glm::degrees(std::atan2(point.y, point.x)); }

} // namespace

SpinManager::SpinManager(Node& parent, Vec2 at, GameAudio& audio) : audio(audio) {
    const Shape bowl{.radius = Shape::round,
                     .fill = Rgb(0x2a1207),
                     .borderWidth = 6,
                     .border = Gradient::Vertical(TableGold, Rgb(0x9a6b1c)),
                     .shadow = {Rgb(0, 0.7f), 40, {0, -14}}};
    Node& node = Panel(parent, "Wheel", {.at = at, .size = {550, 550}, .style = bowl});
    node.SetScale(1.08f);
    Roulette_OuterCircle = Picture(node, "Rotor", {.size = {540, 540}, .sprite = "wheel"}).GetNode();
    const Shape ivory{.radius = Shape::round,
                      .fill = Gradient::Radial(Color::White, Rgb(0xd4d0c4)),
                      .shadow = {Rgb(0, 0.7f), 5, {1, -2}}};
    Ball_Transform = Panel(node, "Ball", {.at = initialBallPosition, .size = {21, 21}, .style = ivory});
}

void SpinManager::ShowBall(bool shown) {
    wantsBall = shown;
    // During a run the wish is just stored, and StartSpinning applies it once the ball has
    // stopped.
    if (ballStopped) Ball_Transform->SetActive(shown);
}

Routine SpinManager::StartSpinning(int pocket) {
    ballStopped = false;
    numberAnnounced = pocket;
    ballPosition = initialBallPosition;
    trackAngle = 0;
    trackSpeed = wheelSpeed = 1;
    Roulette_OuterCircle->SetRotation(359);
    audio->Play("ballRolling");
    co_await Revolve();
    Log::Info("triggered");
    co_await RunToStopper();
    Log::Info("Ball Triggered Stopper!");
    audio->Play("ballStopping");
    co_await Settle();
    ballStopped = true;
    ShowBall(wantsBall);
}

float SpinManager::Turn() {
    const float wheelTurn = wheelDegreesPerSecond * wheelSpeed * Clock::DeltaTime();
    const float trackTurn = trackDegreesPerSecond * trackSpeed * Clock::DeltaTime();
    Roulette_OuterCircle->SetRotation(Wrap(Roulette_OuterCircle->Rotation() - wheelTurn, 360.0f));
    trackAngle = Wrap(trackAngle + trackTurn, 360.0f);
    Ball_Transform->SetPosition(Rotated(ballPosition, trackAngle));
    // Wheel and ball turn opposite ways, so the sum is the angle by which they closed on each
    // other in this frame.
    return wheelTurn + trackTurn;
}

Vec2 SpinManager::StopPoint() const {
    // The pocket for 00 is at place 19 of 38, so it lies 180 degrees from the top of the rotor.
    const float clockwise = 360.0f * float(PlaceOnWheel(numberAnnounced)) / pocketCount;
    return Rotated({0, pocketRadius}, Roulette_OuterCircle->Rotation() - clockwise);
}

Routine SpinManager::Revolve() {
    // Five seconds at full speed come before the first step inwards.
    double nextStep = Clock::RealTime() + 5;
    while (ballPosition.x > innerLimit.x && ballPosition.y > innerLimit.y) {
        co_await NextFrame();
        Turn();
        if (Clock::RealTime() < nextStep) continue;
        nextStep += 0.1;
        ballPosition += spiralStep;
        trackSpeed = std::max(trackSpeed - 0.05f, 0.1f);
        wheelSpeed = std::max(wheelSpeed - 0.025f, 0.1f);
    }
}

// The whole arc of each frame is tested, so that no frame is long enough for the ball to jump its pocket.
Routine SpinManager::RunToStopper() {
    float ahead = Wrap(AngleOf(StopPoint()) - AngleOf(Ball_Transform->Position()), 360.0f);
    while (ahead > 0) {
        co_await NextFrame();
        ahead -= Turn();
    }
}

// The ball is followed as its distance from the pocket, which a float holds exactly enough to reach the end.
Routine SpinManager::Settle() {
    // The ball's own run ends here. Turn still puts it back on its old radius each frame, so the
    // position set at the end of the loop must come after it.
    trackSpeed = 0;
    const double wheelStops = Clock::RealTime() + 3;
    Vec2 gap = Ball_Transform->Position() - StopPoint();
    while (wheelSpeed > 0 || glm::length(gap) >= 0.001f) {
        co_await NextFrame();
        if (Clock::RealTime() >= wheelStops) wheelSpeed = 0;
        const Vec2 before = StopPoint();
        Turn();
        // Adding the pocket's movement keeps the ball where it was, and the factor then closes
        // part of the gap: 8% in a frame of 0.02 seconds. The clamp stops a frame longer than 0.25
        // seconds from overshooting.
        gap = (gap + (before - StopPoint())) * (1 - Clamp01(Clock::DeltaTime() * 4));
        Ball_Transform->SetPosition(StopPoint() + gap);
    }
    Ball_Transform->SetPosition(StopPoint());
}

} // namespace Platform::Games::OT_SOVIK
