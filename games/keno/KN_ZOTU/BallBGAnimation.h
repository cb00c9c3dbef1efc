/*
 * Gives the children random headings and endless turns at the start, then moves them by frame
 * time. Headings are matched to children by index, so the children must keep their order, and none
 * may be removed, after Start.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::KN_ZOTU {
using namespace Kit;

/// Keeps its node's children drifting and turning, and bounces them off the node's edges.
class BallBGAnimation : public Component {
    static constexpr float speed = 200;

    void Start() override {
        for (const Ref<Node>& ball : GetNode().Children()) {
            directions.push_back(Rotated({1, 0}, Random::Range(0.0f, 360.0f)));
            Tweens::RotateFull(*ball, 360, Random::Range(7.0f, 15.0f)).SetEase(Ease::Linear).SetLoops(Tween::endless);
        }
    }

    void Update() override {
        const Vec2 bound = GetNode().Size() / 2.0f;
        for (std::size_t index = 0; index < directions.size(); ++index) {
            Node& ball = GetNode().Child(int(index));
            Vec2& direction = directions[index];
            const Vec2 next = ball.Position() + direction * speed * Clock::DeltaTime();
            // With a bound of 500, a step to 503 flips the heading and the clamp puts the centre
            // at 500, so the next step leads inward.
            if (std::abs(next.x) > bound.x) direction.x = -direction.x;
            if (std::abs(next.y) > bound.y) direction.y = -direction.y;
            ball.SetPosition(glm::clamp(next, -bound, bound));
        }
    }

    std::vector<Vec2> directions;
};

} // namespace Platform::Games::KN_ZOTU
