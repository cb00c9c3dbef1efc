/*
 * Sends drawn balls through a tube to their resting slots and shows the latest number on a large
 * ball. BallAnimation labels a ball and starts Fly, which takes its route and duration from
 * FlightOf, spins the ball on the way and settles it at the end. The ball's index decides route,
 * duration and slot. Reset returns the balls to the mouth of the tube for another draw.
 */
#include "BallTrack.h"

namespace Platform::Games::KN_ZOTU {
namespace {

constexpr int slotCount = 20;
constexpr float animationTime = 0.5f;
/// The balls up to this one reach the lower lane, where they spin the other way after `turnsAfter` seconds.
constexpr int lastInLowerLane = 8;
constexpr float turnsAfter = 1.07f;

// The tube of art.mjs runs through the same points.
constexpr Vec2 initialPosition{-40, 130};
constexpr Vec2 FirstCurveMiddle{-280, 20};
constexpr Vec2 FirstCurve{-250, -68};
constexpr Vec2 SecondCurve{190, -70};
constexpr Vec2 MiddleCurve{240, -79};
constexpr Vec2 ThirdCurve{266, -175};

// Balls 0 to 8 are spread evenly along the sloping lower lane, so ball 4 rests at (26, -217).
// Balls 9 to 11 sit in the bend, and from 12 on they line up leftwards 56 apart, from x 149 down
// to -243 for ball 19.
Vec2 FinalPosition(int index) {
    constexpr std::array<Vec2, 3> bend{{{275, -145}, {256, -92}, {205, -70}}};
    if (index <= lastInLowerLane) return Lerp(Vec2(-197, -240), Vec2(249, -194), float(index) / lastInLowerLane);
    if (index <= 11) return bend[std::size_t(index - 9)];
    return {149 - 56 * float(index - 12), -70};
}

struct Flight {
    std::vector<Vec2> points;
    float seconds = 0;
};

/// The earlier a ball is drawn, the more of the tube it travels.
Flight FlightOf(int index) {
    Flight flight;
    // Adds points at the given shares of the way from the last point, then the goal itself. The
    // start is not stored: the first point is (-160, 75), halfway from the initial position to the
    // first curve.
    const auto to = [&](Vec2 goal, std::initializer_list<float> via) {
        const Vec2 from = flight.points.empty() ? initialPosition : flight.points.back();
        for (const float share : via) flight.points.push_back(Lerp(from, goal, share));
        flight.points.push_back(goal);
    };
    to(FirstCurveMiddle, {0.5f});
    to(FirstCurve, {0.5f});
    // Scales the duration to the length of the route: 1.75 seconds for balls 0 to 8, 1.4 for 9 and
    // 10, 1.1 for 11 and 0.9 for the rest.
    float factor = 1.8f;
    if (index <= lastInLowerLane) {
        to(SecondCurve, {0.3f, 0.7f});
        to(MiddleCurve, {0.4f});
        to(ThirdCurve, {0.6f});
        factor = 3.5f;
    } else if (index <= 10) {
        to(SecondCurve, {0.3f, 0.7f});
        to(MiddleCurve, {0.5f});
        factor = 2.8f;
    } else if (index == 11) {
        to(SecondCurve, {0.4f, 0.8f});
        factor = 2.2f;
    }
    to(FinalPosition(index), {0.5f});
    flight.seconds = animationTime * factor;
    return flight;
}

Tween Spin(Node& ball, float degrees, float period) {
    return Tweens::RotateFull(ball, degrees, period).SetEase(Ease::Linear).SetLoops(Tween::endless, Loop::Incremental);
}

} // namespace

BallTrack::BallTrack(Node& machine) {
    Picture(machine, "Tube", {.sprite = "tube"});
    const std::vector<Sprite> colors = Assets::GetSprites("ball");
    const TextStyle ink{.font = Font::Bold, .size = 22, .color = Rgb(0x0a1020)};
    for (std::size_t index = 0; index < slotCount; ++index) {
        Node& ball = Picture(machine, "Ball", {.size = {56, 56}, .sprite = colors[index % colors.size()]}).GetNode();
        ballTexts.emplace_back(Text(ball, "Label", {.size = {34, 32}, .style = ink}));
    }
    Node& dome = Picture(machine, "Dome", {.at = {20, 180}, .sprite = "dome"}).GetNode();
    Ball_Transform = Picture(dome, "LargeBall", {.sprite = "large-ball"}).GetNode();
    Balls_Text = Text(*Ball_Transform, "Label", {.size = {130, 110}, .fontSize = 88, .style = ink});
    Reset();
}

void BallTrack::Announce(int number) {
    Balls_Text->GetNode().SetRotation(Random::Range(-7.0f, 7.0f));
    Balls_Text->SetText(std::to_string(number));
}

Routine BallTrack::PopUp() {
    Ball_Transform->SetScale(0);
    Tweens::Scale(*Ball_Transform, 1.0f, 0.3f).SetEase(Ease::OutBounce);
    // Lets the 0.3-second growth finish before the shake begins.
    co_await Wait(0.3);
    Tweens::ShakePosition(*Ball_Transform, {6, 0}, 0.3f, {.vibrato = 50, .randomness = 0});
}

void BallTrack::BallAnimation(int index, int number) {
    // Numbers drawn beyond the 20 slots get no ball in the tube.
    if (index >= slotCount) return;
    Label& text = *ballTexts[std::size_t(index)];
    text.SetText(std::to_string(number));
    text.GetNode().SetRotation(Random::Range(-11.0f, 11.0f));
    // Only the labels are stored; the ball is the label's parent.
    StartRoutine(Fly(index, text.GetNode().Parent()));
}

Routine BallTrack::Fly(int index, Ref<Node> ball) {
    const Flight flight = FlightOf(index);
    const float period = Random::Range(1.5f, 2.5f);
    ball->SetActive(true);
    Tween spin = Spin(*ball, -720, period);
    const Tween travel = Tweens::MoveAlong(*ball, flight.points, flight.seconds).SetEase(Ease::InOutQuad);
    // These flights last 1.75 seconds, so the change of spin at 1.07 comes while the ball is still
    // travelling. The first spin is endless and must be killed before the opposite one starts.
    if (index <= lastInLowerLane) {
        co_await Wait(turnsAfter);
        spin.Kill();
        ball->SetRotation(7);
        spin = Spin(*ball, 720, period);
    }
    co_await travel;

    // Multiples of 320 degrees leave some balls tilted, as real ones would be.
    spin.Kill();
    // Brings the angle back within one turn, so that the ball doesn't unwind its whole spin. From
    // there 200 degrees gives a target of 320, and 100 gives 0.
    ball->SetRotation(Wrap(ball->Rotation(), 360.0f));
    Tweens::RotateFull(*ball, float(RoundHalfEven(ball->Rotation() / 320)) * 320, 0.7f).SetEase(Ease::OutCubic);
    // The knock as it lands in its slot, while it turns to rest.
    Tweens::PunchPosition(*ball, {-5, 0}, 0.3f, 5, 0.5f);
}

void BallTrack::Reset() {
    // Routines stop before the tweens are killed; a Fly still waiting could otherwise resume and
    // start new tweens on a ball already put back.
    StopAllRoutines();
    Balls_Text->SetText("");
    for (const Ref<Label>& text : ballTexts) {
        Node& ball = *text->GetNode().Parent();
        Tweens::Kill(ball);
        ball.SetPosition(initialPosition);
        ball.SetRotation(0);
        ball.SetActive(false);
    }
}

} // namespace Platform::Games::KN_ZOTU
