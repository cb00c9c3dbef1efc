/*
 * Checks the easing functions by known points, and tweens by playing them on a scene node and
 * reading its state afterwards. The fixture supplies one node and a trace, into which callbacks
 * made by Note write their names, so that a test can compare which callbacks ran and in what
 * order. Time passes through Seconds and Frames, and expected positions follow from the ease and
 * the time played.
 */
#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct TweenTest : SceneTest {
    Tween::Callback Note(std::string text) {
        return [this, text] { trace.push_back(text); };
    }
    Tween LinearX(float to, float seconds) { return Tweens::MoveX(node, to, seconds).SetEase(Ease::Linear); }
    float X() const { return node.Position().x; }

    Node& node = root.AddChild("Node");
    std::vector<std::string> trace;
};

// The ends are compared exactly, since a tween has to land on its target and not merely near it.
// The points between follow from the formulas: OutQuad at 0.5 is 1 - 0.5², or 0.75, and SmoothStep
// at 0.25 is 3 · 0.0625 - 2 · 0.015625, or 0.15625.
TEST(EaseTest, EveryEaseSpansZeroToOneAndKnownPointsHold) {
    for (int ease = 0; ease <= int(Ease::SmoothStep); ++ease) {
        EXPECT_EQ(Eased(Ease(ease), 0), 0) << ease;
        EXPECT_EQ(Eased(Ease(ease), 1), 1) << ease;
    }
    const std::tuple<Ease, float, float> points[] = {
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InCubic, 0.5f, 0.125f},      {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::OutSine, 1 / 3.f, 0.5f}, {Ease::OutBack, 0.5f, 1.0877f},     {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::InExpo, 0.9f, 0.5f},     {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::SmoothStep, 0.25f, 0.15625f},
        {Ease::SmoothStep, 0.5f, 0.5f}, {Ease::SmoothStep, 0.8f, 0.896f}};
    for (const auto& [ease, t, expected] : points) EXPECT_NEAR(Eased(ease, t), expected, 1e-3) << int(ease);
    // Both slopes are 2 and the values rise by 4 over 2, so the curve is a straight line that
    // gives 1 at 0.5.
    EXPECT_NEAR((Curve{{{0, 0, 0, 2}, {2, 4, 2, 0}}}.Evaluate(0.5f)), 1, 1e-5);
}

// The points come from the circle's equation: InCirc at 0.6 is 1 - sqrt(1 - 0.36), or 0.2, and
// OutCirc at 0.4 is sqrt(1 - 0.36), or 0.8.
TEST(EaseTest, CircularEasesFollowAQuarterCircle) {
    const std::tuple<Ease, float, float> points[] = {
        {Ease::InCirc, 0.6f, 0.2f},          {Ease::OutCirc, 0.4f, 0.8f},        {Ease::InCirc, 0.1f, 0.005013f},
        {Ease::InOutCirc, 0.25f, 0.066987f}, {Ease::InOutCirc, 0.8f, 0.958258f}, {Ease::InOutCirc, 0.5f, 0.5f}};
    for (const auto& [ease, t, expected] : points) EXPECT_NEAR(Eased(ease, t), expected, 1e-5) << int(ease) << " " << t;
}

// An amplitude of 0.8 counts as 1. With period 0.5, s is 0.125, so at 0.25 the sine is 1 and the
// result is 2^-2.5 + 1, or 1.176777.
TEST(EaseTest, ElasticTakesItsAmplitudeAndPeriod) {
    // a 2^(-10 t) sin((t - s) 2 pi / p) + 1, where s = p / 4 up to an amplitude of 1, else p / (2 pi) asin(1 / a).
    const std::tuple<Ease, float, Elastic, float> points[] = {
        {Ease::OutElastic, 0.15f, {}, 1.353553f},           {Ease::OutElastic, 0.15f, {1, 0.3f}, 1.353553f},
        {Ease::OutElastic, 0.25f, {0.8f, 0.5f}, 1.176777f}, {Ease::OutElastic, 0.5f, {0.8f, 0.5f}, 0.96875f},
        {Ease::OutElastic, 0.1f, {2, 0.4f}, 1.866025f},     {Ease::InElastic, 0.9f, {2, 0.4f}, 0.866025f},
        {Ease::InElastic, 0.75f, {0.8f, 0.5f}, -0.176777f}, {Ease::InOutElastic, 0.5f, {0.8f, 0.5f}, 0.5f},
        {Ease::InOutElastic, 0.75f, {2, 0.4f}, 1.027063f}};
    for (const auto& [ease, t, elastic, expected] : points)
        EXPECT_NEAR(Eased(ease, t, defaultOvershoot, elastic), expected, 1e-4) << int(ease) << " " << t;
    // The bare formula misses the end: amplitude 2 and period 0.4 give about 1.001 at t = 1. The
    // exact comparison demands that both ends are pinned.
    for (const Elastic elastic : {Elastic{0.8f, 0.5f}, Elastic{2, 0.4f}}) {
        EXPECT_EQ(Eased(Ease::OutElastic, 0, defaultOvershoot, elastic), 0);
        EXPECT_EQ(Eased(Ease::OutElastic, 1, defaultOvershoot, elastic), 1);
    }
}

// The expected positions are the OutElastic values for 0.25 and 0.5 from the table above, times
// 100.
TEST_F(TweenTest, AnElasticTweenSwingsWithTheShapeItWasGiven) {
    Tweens::MoveX(node, 100, 1).SetEase(Ease::OutElastic, defaultOvershoot, {0.8f, 0.5f});
    Seconds(0.25);
    EXPECT_NEAR(X(), 117.68, 0.05);
    Seconds(0.25);
    EXPECT_NEAR(X(), 96.875, 0.05);
}

// The node is moved to 10 after the tween is made but before its delay ends, so 10 is the start.
// One second in, half the duration has played and the default OutQuad gives 0.75: 10 + 0.75 · 100
// is 85. Deactivating the node does not stop the tween.
TEST_F(TweenTest, TakesItsStartValueAfterItsDelay) {
    Tweens::MoveX(node, 110, 1).SetDelay(0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
    node.SetPosition({10, 7});
    Seconds(1);
    EXPECT_NEAR(X(), 85, 0.01);
    node.SetActive(false);
    Seconds(0.5);
    EXPECT_EQ(node.Position(), Vec2(110, 7));
    EXPECT_THAT(trace, ElementsAre("complete", "kill"));
}

// After 1.25 s each tween is a quarter into its second pass: Restart gives 25, Yoyo runs back to
// 75 and Incremental adds the finished pass for 125. A sequence around the same move must match.
TEST_F(TweenTest, LoopsOfTweensAndOfSequences) {
    const std::pair<Loop, float> cases[] = {{Loop::Restart, 25}, {Loop::Yoyo, 75}, {Loop::Incremental, 125}};
    for (const auto& [kind, expected] : cases)
        for (const bool inSequence : {false, true}) {
            node.SetX(0);
            const Tween tween = inSequence ? Tweens::Sequence(node).Append(LinearX(100, 1)) : LinearX(100, 1);
            tween.SetLoops(Tween::endless, kind);
            Seconds(1.25);
            EXPECT_NEAR(X(), expected, 0.01) << int(kind) << inSequence;
            // The tween is endless and would go on moving the node during the next case.
            tween.Kill();
        }
}

// The move ends at 0.1 and the joined scale at 0.2, the interval lasts to 0.3, and the callback
// there puts X at 100. MoveBy must take its start after that callback to end at 105 when the
// sequence ends at 0.4. Completing by Kill has to give the same result and order as playing.
TEST_F(TweenTest, ASequencePlaysEveryPartInOrderEvenInOneStep) {
    const auto make = [&] {
        node.SetX(0);
        return Tweens::Sequence(node)
            .AppendCallback(Note("begin"))
            .Append(LinearX(10, 0.1f).OnComplete(Note("moved")))
            .Join(Tweens::Scale(node, 2, 0.2f))
            .AppendInterval(0.1f)
            .AppendCallback([&] { node.SetX(100); })
            .Append(Tweens::MoveBy(node, {5, 0}, 0.1f))
            .InsertCallback(0.15f, Note("inserted"))
            .OnComplete(Note("end"));
    };
    for (const bool atOnce : {false, true}) {
        const Tween sequence = make();
        EXPECT_FLOAT_EQ(sequence.Duration(), 0.4f);
        if (atOnce) sequence.Kill(true);
        else Seconds(0.4);
        EXPECT_EQ(X(), 105);
        EXPECT_THAT(std::exchange(trace, {}), ElementsAre("begin", "moved", "inserted", "end"));
    }
}

// Kill by node leaves the child's tween alone, while KillInside reaches it through the CanvasGroup
// component that is its target. KillId completes the scale, which therefore stands at 2. The
// waiter wakes although its tween was killed without completing, so "complete" is absent from the
// trace.
TEST_F(TweenTest, KillingByTargetIdAndSubtreeSparesTheRestAndWakesAWaiter) {
    Node& child = node.AddChild("Child");
    Node& other = root.AddChild("Other");
    const Tween onNode = LinearX(10, 1).OnComplete(Note("complete"));
    const Tween onChild = Tweens::Fade(child.Add<CanvasGroup>(), 0, 1);
    const Tween named = Tweens::Scale(other, 2, 1).SetId("pulse");
    const Tween spared = Tweens::Move(other, {1, 1}, 1);
    root.Add<Component>().StartRoutine([&]() -> Routine {
        co_await onNode;
        trace.push_back("woken");
    });
    Tweens::Kill(node);
    EXPECT_TRUE(onChild.IsActive());
    Tweens::KillInside(node);
    Tweens::KillId("pulse", true);
    Frames();
    EXPECT_FALSE(onChild || named);
    EXPECT_TRUE(spared.IsActive());
    EXPECT_EQ(other.Scale(), Vec2(2));
    EXPECT_THAT(trace, ElementsAre("woken"));
}

// The first callback destroys the target of both tweens, so neither the later part nor any
// completion or kill callback may run.
TEST_F(TweenTest, DiesSilentlyWithItsTargetEvenInItsOwnCallback) {
    Tweens::Sequence(node).AppendCallback([&] { node.Destroy(); }).AppendCallback(Note("later")).OnKill(Note("kill"));
    LinearX(10, 0.01f).OnComplete(Note("complete"));
    Frames(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// From 10 to 350 the short way is 20 degrees back, hence -10. The waits add up to 30 frames for
// 0.5 s. After 15 the linear move is halfway along its path, which is the middle point because
// both spans are equally long.
TEST_F(TweenTest, RotationsPunchesAndPathsEndWhereTheyShould) {
    node.SetRotation(10);
    Tweens::Rotate(node, 350, 0.5f);
    Tweens::PunchScale(node, 0.3f, 0.5f);
    Tweens::MoveAlong(node, {{50, 50}, {100, 0}}, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(node.Scale().x, 1.3f, 0.01);
    Frames(13);
    EXPECT_NEAR(glm::distance(node.Position(), {50, 50}), 0, 0.1);
    Frames(15);
    EXPECT_EQ(node.Rotation(), -10);
    EXPECT_EQ(node.Scale(), Vec2(1));
    EXPECT_EQ(node.Position(), Vec2(100, 0));
}

// Two spans of 8 samples and the closing point make 17. Halfway along the first span, with its end
// held, y is (9 · 0 + 9 · 0 - 0 - 100) / 16, or -6.25.
TEST_F(TweenTest, ASmoothedCurvePassesItsPointsAtEachSpanAndBendsBetweenThem) {
    const std::vector<Vec2> corner{{0, 0}, {100, 0}, {100, 100}};
    const std::vector<Vec2> curve = Tweens::Smoothed(corner, 8);
    ASSERT_EQ(curve.size(), 17u);
    for (std::size_t point = 0; point < corner.size(); ++point) EXPECT_EQ(curve[point * 8], corner[point]);
    // Swinging wide of the corner on both sides, as a curve through it does, where a straight path never leaves it.
    EXPECT_NEAR(curve[4].y, -6.25f, 1e-3f);
    EXPECT_LT(curve[7].y, -1);
    EXPECT_GT(curve[9].x, 101);
    EXPECT_GT(curve[9].y, 1);
    // Evenly spaced points on a line give evenly spaced samples between inner points; the held ends ease in and out.
    const std::vector<Vec2> line = Tweens::Smoothed({{0, 0}, {16, 0}, {32, 0}, {48, 0}}, 16);
    ASSERT_EQ(line.size(), 49u);
    for (std::size_t index = 16; index <= 32; ++index) EXPECT_NEAR(line[index].x, float(index), 1e-4f);
    EXPECT_LT(line[1].x, 1);
    for (const Vec2 sample : line) EXPECT_EQ(sample.y, 0);
    const std::vector<Vec2> alone{{5, 5}};
    EXPECT_EQ(Tweens::Smoothed(alone), alone);
    EXPECT_TRUE(Tweens::Smoothed({}).empty());
}

// The start lies on a half unit, so the test tells whole steps from the start apart from rounded
// positions. `moved` guards against passing with a shake that stands still.
TEST_F(TweenTest, ASnappingShakeStraysByWholeUnitsAndEndsAtRest) {
    node.SetPosition({-122.5f, 7});
    Tweens::ShakePosition(node, {15, 0}, 1, {.vibrato = 30, .snapping = true});
    bool moved = false;
    for (int frame = 0; frame < 50; ++frame) {
        Frames(1);
        const Vec2 away = node.Position() - Vec2(-122.5f, 7);
        EXPECT_EQ(away, glm::round(away)) << frame;
        EXPECT_LE(std::abs(away.x), 15) << frame;
        moved = moved || away.x != 0;
    }
    EXPECT_TRUE(moved);
    Seconds(1);
    EXPECT_EQ(node.Position(), Vec2(-122.5f, 7));
}

// At double speed 0.25 s plays half of the tween. Destroying the owner brings the speed back to 1,
// so 0.45 s more leaves it at 0.95, still active, and the last 0.05 s ends it. The new parent is
// shifted, turned and scaled, so a target kept in local units would miss.
TEST_F(TweenTest, AWorldMoveSurvivesANewParentAndTheGlobalSpeedEndsWithItsOwner) {
    Node& turned = root.AddChild("Turned", {.at = {30, 0}});
    turned.SetRotation(-90);
    turned.SetScale(2);
    Node& game = root.AddChild("Game");
    Tweens::SetGlobalSpeed(game, 2);
    const Tween tween = Tweens::MoveWorld(node, {100, 200}, 1);
    Seconds(0.25);
    node.SetParent(turned);
    game.Destroy();
    Seconds(0.45);
    EXPECT_TRUE(tween.IsActive());
    Seconds(0.05);
    EXPECT_NEAR(glm::distance(node.WorldPosition(), {100, 200}), 0, 0.01);
}

} // namespace
} // namespace Engine
