/*
 * Runs small scenes frame by frame and checks where bodies end up and which events are heard.
 * `Ball` makes a circle with a body, `Box` a collider without one, and `Listen` writes events as
 * words into `heard`, so that their order can be compared. Only the first test adds a world; the
 * others rely on one being made on `board`.
 */
#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class PhysicsWorldTest : public SceneTest {
protected:
    Collider& Box(Node& parent, Vec2 at, Vec2 size, bool isTrigger = false) {
        return parent.AddChild("Box", {.at = at, .size = size}).Add<Collider>(ColliderOptions{.isTrigger = isTrigger});
    }

    Body& Ball(Vec2 at) {
        Node& ball = board.AddChild("Ball", {.at = at, .size = {20, 20}});
        ball.Add<Collider>(ColliderOptions{.shape = ColliderShape::Circle});
        return ball.Add<Body>();
    }

    // Stays are not recorded, so a long overlap still reads as one enter and one exit.
    void Listen(Collider& collider) {
        collider.onTriggerEnter.Add(root, [this] { heard.push_back("enter"); });
        collider.onTriggerExit.Add(root, [this] { heard.push_back("exit"); });
        collider.onCollisionEnter.Add(root, [this] { heard.push_back("hit"); });
        collider.onCollisionExit.Add(root, [this] { heard.push_back("off"); });
    }

    Node& board = root.AddChild("Board");
    std::vector<std::string> heard;
};

TEST_F(PhysicsWorldTest, AFallIsEvenAndTheSameHoweverTheWorldIsTurnedOrScaled) {
    board.Add<PhysicsWorld>(50.0f);
    Body& ball = Ball({0, 0});
    float lastY = 0;
    for (int frame = 0; frame < 60; ++frame) {
        board.SetRotation(float(frame * 7));
        // Every third frame the scale is 0, which must not matter because `SpaceOf` stops before
        // the world's own node.
        board.SetScale(float(frame % 3));
        Frames();
        const float y = ball.GetNode().Position().y;
        if (frame > 10) EXPECT_NEAR(y - lastY, ball.velocity.y * 50 / 60, 0.3f) << frame;
        lastY = y;
    }
    EXPECT_NEAR(ball.Position().y, -9.81f / 2, 0.25f);
    EXPECT_NEAR(lastY, -9.81f / 2 * 50, 12);
    EXPECT_NEAR(ball.GetNode().Position().x, 0, 0.001f);
}

TEST_F(PhysicsWorldTest, ForcesActForOneStepAndByMass) {
    Body& ball = Ball({0, 0});
    ball.gravityScale = 0;
    ball.mass = 2;
    ball.AddForce({100, 0});
    ball.AddImpulse({0, 4});
    Seconds(1);
    // One step of 0.02 s gives 100 / 2 * 0.02 = 1, and the impulse gives 4 / 2 = 2.
    EXPECT_NEAR(ball.velocity.x, 1, 0.001f);
    EXPECT_NEAR(ball.velocity.y, 2, 0.001f);

    ball.simulated = false;
    ball.GetNode().SetPosition({300, 0});
    Seconds(1);
    EXPECT_EQ(ball.Position(), Vec2(3, 0));
    ball.simulated = true;
    ball.velocity = {NAN, INFINITY};
    Seconds(1);
    EXPECT_NEAR(ball.GetNode().Position().x, 300, 0.01f);
}

TEST_F(PhysicsWorldTest, ABallBouncesByItsMaterialAndRestsOnAFloorThatChangesShape) {
    Collider& floor = Box(board, {0, -200}, {400, 20});
    floor.material.bounciness = 0.5f;
    Listen(floor);
    Body& ball = Ball({0, 0});
    float fastestRise = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Frames();
        fastestRise = std::max(fastestRise, ball.velocity.y);
    }
    // The ball's radius is 10 and the floor's top is at -190, so it drops 180 node units, or 1.8
    // units. It lands at about 5.9 a second, and a bounciness of 0.5 sends it up at about 3.
    EXPECT_NEAR(fastestRise, std::sqrt(2 * 9.81f * 1.8f) / 2, 0.3f);
    EXPECT_NEAR(ball.GetNode().Position().y, -180, 2);
    EXPECT_EQ(heard.at(1), "off");
    EXPECT_EQ(heard.back(), "hit");

    heard.clear();
    floor.GetNode().SetWidth(800);
    Seconds(0.5);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(PhysicsWorldTest, AThinPointerMissesNoSliceOfAFastWheel) {
    Node& wheel = board.AddChild("Wheel");
    Collider& slice = Box(wheel, {400, 0}, {40, 6}, true);
    Listen(Box(board, {0, 400}, {6, 40}, true));
    const auto turn = [&](int times) {
        for (int frame = 0; frame < times * 20; ++frame) {
            // At 400 from the hub, 18 degrees is an arc of about 126 while the slice is 6 thick,
            // so end positions alone could pass over the pointer.
            wheel.SetRotation(Wrap(wheel.Rotation() - 18, 360.0f));
            Frames();
        }
    };
    turn(10);
    EXPECT_EQ(std::ranges::count(heard, "enter"), 10);
    EXPECT_EQ(std::ranges::count(heard, "exit"), 10);

    heard.clear();
    slice.SetEnabled(false);
    turn(2);
    // This puts the slice right on the pointer, where being enabled has to count as an enter
    // without any movement.
    wheel.SetRotation(90);
    Frames(2);
    EXPECT_THAT(heard, ElementsAre());
    slice.SetEnabled(true);
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("enter"));
}

TEST_F(PhysicsWorldTest, APooledBallReportsEachCatchThoughTheCatcherHidesIt) {
    Collider& catcher = Box(board, {0, -100}, {100, 40}, true);
    catcher.onTriggerEnter.Add(root, [](Collider& ball) { ball.GetNode().SetActive(false); });
    Node& ball = Ball({0, 0}).GetNode();
    Listen(ball.Require<Collider>());
    for (int drop = 0; drop < 3; ++drop) {
        ball.SetPosition({0, 0});
        ball.SetActive(true);
        Seconds(1);
    }
    // Hiding the ball ends each touch without an exit, and enabling it again makes the next touch
    // a new one.
    EXPECT_THAT(heard, ElementsAre("enter", "enter", "enter"));
}

TEST_F(PhysicsWorldTest, ListenersMayDestroyABodyOrTheWholeWorld) {
    Collider& floor = Box(board, {0, -50}, {400, 20});
    int hits = 0;
    floor.onCollisionEnter.Add(root, [&](Collider& ball) {
        if (++hits == 1) ball.GetNode().Require<Body>().Destroy();
        else if (hits == 2) ball.GetNode().Destroy();
        else board.Destroy();
    });
    // The drops to contact are 30, 80, 130 and 130 node units. The last two are equal, so the
    // third hit destroys the board when the fourth ball is landing too, and that one must not be
    // counted.
    for (const Vec2 at : {Vec2(-100, 0), {-50, 50}, {50, 100}, {100, 100}}) Ball(at);
    Seconds(2);
    EXPECT_EQ(hits, 3);
}

} // namespace
} // namespace Engine
