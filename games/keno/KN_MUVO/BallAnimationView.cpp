/*
 * Shows a draw as balls that fall, roll along the tray and stop side by side. One ball for each
 * slot is built at the start and reused by every draw: a new game hides them, and a result starts
 * AnimateDrawSequence, which launches them in order and reports each number. The draw ends with
 * OnAnimationCompleted, after the win popup if there is a win. The speed mode and the intro's
 * state arrive by events and are read while the draw runs.
 */
#include "BallAnimationView.h"

namespace Platform::Games::KN_MUVO {
namespace {

constexpr Vec2 startPoint{700, 300};
constexpr Vec2 centerPoint{700, 0};
constexpr Vec2 endPoint{-700, 0};
constexpr float ballRadius = 35;
constexpr float ballSpacing = 2;
constexpr float bounceAmount = 9;
constexpr float verticalFallDuration = 0.4f;
constexpr float horizontalRollDuration = 0.5f;
constexpr float bounceDuration = 0.15f;

// The turn of a ball that rolls without slipping: distance / radius in radians. The fall of 300
// gives 300 / 35 = 8.57, or about -491 degrees.
float RollingAngle(Vec2 from, Vec2 to) { return -glm::degrees(glm::length(to - from) / ballRadius); }

/// Falls, rolls to its place so that it ends upright, and bounces back a little.
Tween FallAndRoll(Node& ball, Vec2 place) {
    const float fallen = RollingAngle(startPoint, centerPoint);
    // Rounded to whole turns so that the number ends level. For slot 0 the fall and the roll of
    // 1400 add up to about -2783 degrees, or -7.73 turns, which becomes -8 turns, or -2880.
    const float upright = std::round((fallen + RollingAngle(centerPoint, place)) / 360) * 360;
    return Tweens::Sequence(ball)
        .Append(Tweens::Move(ball, centerPoint, verticalFallDuration).SetEase(Ease::InQuad))
        .Join(Tweens::RotateFull(ball, fallen, verticalFallDuration).SetEase(Ease::Linear))
        .Append(Tweens::Move(ball, place, horizontalRollDuration))
        .Join(Tweens::RotateFull(ball, upright, horizontalRollDuration).SetEase(Ease::Linear))
        .Append(Tweens::Move(ball, place + Vec2(bounceAmount, 0), bounceDuration / 2))
        .Append(Tweens::Move(ball, place, bounceDuration / 2).SetEase(Ease::InOutQuad))
        .SetRealTime();
}

} // namespace

BallAnimationView::BallAnimationView(Node& tray, Game given) : game(std::move(given)) {
    for (int slot = 0; slot < GameConfig::DRAWS_PER_GAME; ++slot) {
        const Vec2 size(2 * ballRadius);
        Node& ball = Picture(tray, "Ball", {.size = size, .sprite = "ball"}).GetNode();
        // The win picture and the number are children of the ball, so they move, roll and hide
        // with it.
        Node& win = Picture(ball, "Win", {.size = size, .sprite = "ball-win"}).GetNode();
        Label& number =
            Text(ball, "Label", {.size = {44, 40}, .fontSize = 30, .font = Font::Display, .color = Rgb(0x2a1606)});
        balls.push_back({ball, win, number});
    }
    HideAllBalls();

    GameEvents& events = *game.events;
    events.OnGameStarted.Add(this, &BallAnimationView::HideAllBalls);
    events.OnGameResultReceived.Add(
        this, [this](const GameResultData& result) { StartRoutine(AnimateDrawSequence(result)); });
    events.OnIntroAnimationStarted.Add(this, [this] { isIntroActive = true; });
    events.OnIntroAnimationCompleted.Add(this, [this] { isIntroActive = false; });
    events.OnSpeedModeChanged.Add(this, [this](SpeedMode mode) {
        currentSpeedMode = mode;
        Tweens::SetGlobalSpeed(this, GetSpeedMultiplier());
    });
}

void BallAnimationView::HideAllBalls() {
    for (const BallData& ball : balls) {
        // Ends the tweens first, so that a ball still on its way does not go on moving while
        // hidden.
        Tweens::KillInside(*ball.ballObject, true);
        ball.ballObject->SetActive(false);
    }
}

float BallAnimationView::GetSpeedMultiplier() const {
    // Indexed by the value of SpeedMode, as `pauses` is below. A new mode needs an entry in both,
    // or `at` throws.
    constexpr std::array multipliers{1.0f, 1.2f, 1.3f};
    return multipliers.at(std::size_t(currentSpeedMode));
}

Routine BallAnimationView::AnimateDrawSequence(GameResultData result) {
    // A result can arrive during the intro; its balls wait until that is over.
    co_await WaitUntil([this] { return !isIntroActive; });
    // Once a draw has turned instant it stays so.
    bool isInstant = false;
    double nextLaunch = 0;
    // A result with fewer numbers leaves the other balls hidden, and one with more is cut to the
    // balls there are.
    for (int slot = 0; slot < int(std::min(balls.size(), result.drawn.size())); ++slot) {
        const int number = result.drawn[std::size_t(slot)];
        const bool isWinning = std::ranges::count(result.hits, number) > 0;
        isInstant = isInstant || currentSpeedMode == SpeedMode::Instant;
        game.audio->Play("ball-falling");
        if (isInstant) {
            // Not awaited, so several balls roll at once, and each number is reported at its
            // launch instead of its landing.
            StartRoutine(AnimateSingleBall(slot, number, isWinning));
            Report(number, isWinning);
            // Counted from the first launch, because the gap is no whole number of frames.
            nextLaunch = (nextLaunch > 0 ? nextLaunch : Clock::Time()) + 0.02;
            co_await Wait(nextLaunch - Clock::Time());
        } else {
            co_await AnimateSingleBall(slot, number, isWinning);
            Report(number, isWinning);
            constexpr std::array pauses{0.35, 0.15, 0.0};
            co_await Wait(pauses.at(std::size_t(currentSpeedMode)));
        }
    }
    // The last ball was launched without waiting for it, so its way is waited out here: at a
    // multiplier of 1.3 that is 0.9 / 1.3 + 0.5, about 1.19 s.
    if (isInstant) co_await Wait((verticalFallDuration + horizontalRollDuration) / GetSpeedMultiplier() + 0.5);

    co_await Wait(0.5);
    if (result.currentWinning > 0) {
        game.events->OnShowWinPopup.Raise(result.currentWinning);
        game.audio->Play("win-popup");
    }
    // Raised without a win too, so listeners can take it as the end of the draw.
    game.events->OnAnimationCompleted.Raise();
}

Routine BallAnimationView::AnimateSingleBall(int slot, int number, bool isWinning) {
    const BallData data = balls.at(std::size_t(slot));
    const Ref<Node> ball = data.ballObject;
    // The ball may still have the place, turn and win picture of an earlier draw, so all of them
    // are set anew before it falls.
    ball->SetActive(true);
    ball->SetPosition(startPoint);
    ball->SetRotation(0);
    data.numberText->SetText(std::to_string(number));
    data.winImage->SetActive(false);

    // Slots are 2 * 35 + 2 = 72 apart: slot 0 stops at x = -700 and slot 3 at -484.
    co_await FallAndRoll(*ball, endPoint + Vec2((2 * ballRadius + ballSpacing) * float(slot), 0));
    Tweens::Rotate(*ball, Random::Range(-3.0f, 3.0f), 0.2f).SetRealTime();
    co_await Wait(0.2);
    if (!isWinning) co_return;
    data.winImage->SetActive(true);
    // Four legs, 1 to 1.2 and back twice, end at the size they began with. Nothing waits for them.
    Tweens::Scale(*data.winImage, 1.2f, 0.12f).SetLoops(4, Loop::Yoyo).SetRealTime();
}

void BallAnimationView::Report(int number, bool isWinning) {
    if (isWinning) game.audio->Play("win-ball");
    game.events->OnBallDrawn.Raise(number, isWinning);
}

} // namespace Platform::Games::KN_MUVO
