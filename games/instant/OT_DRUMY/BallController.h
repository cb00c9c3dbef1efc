#pragma once

#include "BallCatcher.h"

namespace Platform::Games::OT_DRUMY {

/// A ball: a physical body that forces steer along its waypoints, into the catcher that the server chose.
class BallController : public Component {
public:
    /// It starts hidden.
    static BallController& Build(Node& board);

    /// Shows it at `from`, in physics units, and lets it go.
    void Initialize(int catcher, std::vector<Vec2> waypoints, Vec2 from, Vec2 velocity);
    int TargetCatcher() const { return targetCatcher; }
    Vec2 Position() const { return body->Position(); }

    /// The ball has hidden itself by then.
    Event<int> OnBallCaught;
    /// At the first contact with each peg of a drop.
    Event<> OnPegHit;

private:
    void FixedUpdate() override;
    void CheckStuck();
    void Steer();
    void Collided(Collider& other);
    void Entered(Collider& other);
    void NextWaypoint() { pathIndex = std::min(pathIndex + 1, path.size() - 1); }

    Ref<Body> body;
    int targetCatcher = 0;
    std::vector<Vec2> path;
    std::size_t pathIndex = 0;
    bool inFinalApproach = false;
    std::vector<Ref<Collider>> hitPegs;

    float sinceStuckCheck = 0;
    Vec2 lastPos{0, 0};
    int stuckCount = 0;
};

} // namespace Platform::Games::OT_DRUMY
