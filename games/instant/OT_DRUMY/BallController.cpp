/*
 * Drives one ball from its release to its catcher. Each physics step first looks for a stalled
 * ball, then steers towards the current waypoint, and last caps the speed. Peg contacts and the
 * catcher's trigger arrive as collider events between those steps and change the same body.
 * Because a ball is used again for later drops, its path position, peg list and stuck counters
 * belong to one drop, and `Initialize` starts them afresh.
 */
#include "BallController.h"

#include "PegHitAnimation.h"

namespace Platform::Games::OT_DRUMY {
namespace {

constexpr float pathForce = 18;
constexpr float maxVelocity = 5;
constexpr float nextPointDist = 0.3f;
constexpr float downwardBias = 0.8f;
/// It begins in the last row's gap, not above a peg of that row.
constexpr float finalApproachDistance = 0.8f;
constexpr float finalApproachForce = 30;
constexpr float stuckCheckTime = 0.1f;
constexpr float stuckThreshold = 0.08f;
constexpr int maxStuckChecks = 2;
constexpr float teleportThreshold = 0.5f;

// Two points that all but coincide give a zero vector, since normalising a zero length would put
// NaN into the body's velocity.
Vec2 Direction(Vec2 way) { return glm::length(way) < 1e-5f ? Vec2(0) : glm::normalize(way); }

} // namespace

BallController& BallController::Build(Node& board) {
    Node& node = Picture(board, "Ball", {.size = Vec2(46), .sprite = "ball/LOW"}).GetNode();
    node.SetActive(false);
    BallController& ball = node.Add<BallController>();
    ball.body = node.Add<Body>();
    ball.body->mass = 0.3f;
    ball.body->gravityScale = 1.2f;
    ball.body->linearDamping = 0.5f;
    ball.body->angularDamping = 0.8f;
    auto& collider = node.Add<Collider>(
        ColliderOptions{.shape = ColliderShape::Circle, .size = Vec2(36), .material = {0.15f, 0.08f}});
    collider.onCollisionEnter.Add(&ball, &BallController::Collided);
    collider.onTriggerEnter.Add(&ball, &BallController::Entered);
    return ball;
}

// The path must hold at least one waypoint: steering reads `path.back()`, and `NextWaypoint`
// subtracts one from its size.
void BallController::Initialize(int catcher, std::vector<Vec2> waypoints, Vec2 from, Vec2 velocity) {
    targetCatcher = catcher;
    path = std::move(waypoints);
    pathIndex = 0;
    inFinalApproach = false;
    hitPegs.clear();
    sinceStuckCheck = 0;
    stuckCount = 0;
    lastPos = from;
    GetNode().SetRotation(0);
    GetNode().SetPosition(from * PhysicsWorld::Of(GetNode()).unitScale);
    GetNode().SetActive(true);
    body->velocity = velocity;
    body->angularVelocity = 0;
}

void BallController::FixedUpdate() {
    CheckStuck();
    Steer();
    // Comes after the two calls above, so it also trims a speed that they have set or raised.
    if (glm::length(body->velocity) > maxVelocity) body->velocity = Direction(body->velocity) * maxVelocity;
}

void BallController::CheckStuck() {
    sinceStuckCheck += Clock::fixedStep;
    // The small tolerance absorbs rounding in the summed steps, which could otherwise delay the
    // check by one step.
    if (sinceStuckCheck < stuckCheckTime - 1e-4f) return;
    sinceStuckCheck = 0;
    const Vec2 position = Position();
    // `std::exchange` stores the new position and yields the old one, so this is the distance
    // covered since the previous check.
    const float moved = glm::distance(position, std::exchange(lastPos, position));
    // Moving 0.2 clears the count, while 0.1 only passes this check and keeps an earlier strike.
    if (moved > 2 * stuckThreshold) stuckCount = 0;
    if (moved >= stuckThreshold || glm::length(body->velocity) >= stuckThreshold) return;

    const Vec2 way = path[pathIndex] - position;
    // The first strike kicks the ball towards its waypoint. The second makes the count 2, which is
    // no longer below the limit, and goes on to the jump below.
    if (++stuckCount < maxStuckChecks) {
        body->velocity = Direction(way) * 5.0f;
        return body->AddImpulse(Direction(way) * 25.0f);
    }
    // A waypoint more than 0.5 away is jumped to; a nearer one is just skipped. Either way the
    // target moves on, so the ball doesn't stall over the same point again.
    if (glm::length(way) > teleportThreshold) {
        body->SetPosition(path[pathIndex]);
        body->velocity = {0, -3};
    }
    NextWaypoint();
    stuckCount = 0;
}

void BallController::Steer() {
    const Vec2 position = Position();
    // A waypoint that the ball has fallen past counts as reached, so it is never pushed back up to one.
    while (pathIndex + 1 < path.size() &&
           (glm::distance(position, path[pathIndex]) < nextPointDist || position.y < path[pathIndex].y))
        NextWaypoint();
    // Once set, this holds until the next `Initialize`, even if a bounce carries the ball back out
    // of range. A path of one point starts in the final approach.
    inFinalApproach |= pathIndex + 1 == path.size() || glm::distance(position, path.back()) < finalApproachDistance;

    if (inFinalApproach) {
        const Vec2 way = Direction(path.back() - position);
        // Blends the velocity towards 3 units per second at the last waypoint, which damps
        // sideways swing that force alone would leave.
        body->velocity = Lerp(body->velocity, way * 3.0f, Clock::fixedStep * 10);
        return body->AddForce(way * finalApproachForce);
    }
    body->AddForce(Direction(path[pathIndex] - position) * pathForce - Vec2(0, downwardBias));
    // Sideways speed is held to 2.5, half the overall cap, so that a strong pull to the side can't
    // replace the fall.
    body->velocity.x = std::clamp(body->velocity.x, -maxVelocity / 2, maxVelocity / 2);
}

void BallController::Collided(Collider& other) {
    if (!other.GetNode().Get<PegHitAnimation>()) {
        body->velocity *= 0.95f;
        return;
    }
    // Further touches of the same peg in one drop bring no sound, braking or push.
    if (std::ranges::count(hitPegs, Ref(other)) > 0) return;
    hitPegs.emplace_back(other);
    OnPegHit.Raise();
    body->velocity *= 0.6f;
    body->AddImpulse(0.8f * Direction(Position() - body->World().PositionOf(other.GetNode())));
    // Keeps the ball falling after a bounce: an upward 1 becomes -0.5, while -2 stays as it is.
    body->velocity.y = std::min(body->velocity.y, -0.5f);
}

void BallController::Entered(Collider& other) {
    BallCatcher* catcher = other.GetNode().Get<BallCatcher>();
    // A hidden ball is ignored, so a trigger that arrives after the landing can't count it twice.
    if (!catcher || !GetNode().IsActiveSelf()) return;
    // Should other balls ever knock this one astray, it is pulled on to its own catcher: any other is a wrong result.
    if (catcher->Index() != targetCatcher)
        return Log::Warning("[BallController] The ball for catcher {} strayed over catcher {}", targetCatcher,
                            catcher->Index());
    GetNode().SetActive(false);
    catcher->Swallow();
    OnBallCaught.Raise(catcher->Index());
}

} // namespace Platform::Games::OT_DRUMY
