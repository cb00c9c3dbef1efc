#pragma once

#include "Messages.h"

namespace Platform::Games::SL_FOXI {

/// Small lights all over its node, which twinkle one by one, in real time.
class BackgroundDotsField : public Component {
private:
    struct ActiveFade {
        Ref<Image> dot;
        float t = 0;
    };

    void Awake() override;
    void Update() override;
    void StartOne();

    std::vector<Ref<Image>> dots;
    std::vector<ActiveFade> active;
    float nextSpawnTimer = 0;
};

/// A streak of light that travels between two points again and again, growing in and shrinking out.
class ShineOverlayMover : public Component {
public:
    ShineOverlayMover(Vec2 startPoint, Vec2 endPoint, float loopInterval)
        : startPoint(startPoint), endPoint(endPoint), loopInterval(loopInterval) {}

private:
    void OnEnable() override;
    void OnDisable() override { sequence.Kill(); }

    Vec2 startPoint, endPoint;
    float loopInterval;
    Tween sequence;
};

} // namespace Platform::Games::SL_FOXI
