#pragma once

// The small behaviours that live rooms put on their screens.

#include "kit/Kit.h"
#include "kit/widgets/FollowFullscreen.h"

namespace Kit::Live {

struct RippleOptions {
    float duration = 0.5f;
    float startSize = 0;
    float endSize = 80;
    Color rippleColor{1, 0.9f, 0, 1};
    Ease fadeEase = Ease::InQuad;
};

/// A ring that grows and fades wherever the screen is pressed, one at a time. Put it on the topmost layer.
class ClickRippleEffect : public Component {
public:
    explicit ClickRippleEffect(RippleOptions options = {}) : options(options) {}

private:
    void Awake() override;
    void SpawnRipple(Vec2 world);

    RippleOptions options;
    Ref<Image> activeRipple;
    Tween tween;
};

/// Carries its node, a text of its own width, across its parent from right to left without end.
class TextTicker : public Component {
public:
    explicit TextTicker(float unitsPerSecond = 120) : speed(unitsPerSecond) {}

private:
    void Update() override;

    float speed;
    float travelled = 0;
};

struct PopOptions {
    /// Otherwise it slides in from the side.
    bool isPoping = true;
    float startScale = 0.8f;
    float popDuration = 0.25f;
    float startOffsetX = -800;
    float slideDuration = 0.35f;
    /// From its place in the layout to where a slide ends.
    Vec2 restOffset{-20, 0};
};

/// Pops or slides its node in whenever it is shown, in real time.
class PopAnimation : public Component {
public:
    explicit PopAnimation(PopOptions options = {}) : options(options) {}

private:
    void Awake() override { endPos = GetNode().Position(); }
    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }

    PopOptions options;
    Vec2 endPos{};
    Tween tween;
};

/// The full-screen indicators' state, logged: kit/widgets' `LoggedFullscreen`.
using Kit::LoggedFullscreen;

} // namespace Kit::Live
