#pragma once

#include "kit/Kit.h"

namespace Kit {

/// A game's small library of interface tweens, one for the scene: a second copy removes itself as it wakes, and the
/// one that serves goes with its scene, so that nothing of it reaches the lobby or the next game. Each operation starts
/// one tween on the element and gives it.
class TweenUIManager : public Component {
public:
    static TweenUIManager* Instance() { return instance; }

    /// From nothing to full opacity over so long.
    Tween FadeIn(CanvasGroup& group, float seconds);
    /// From nothing to full size, overshooting a little.
    Tween PopIn(Node& element, float seconds);
    /// Shrinks to nothing, drawing back first.
    Tween PopOut(Node& element, float seconds);
    /// From nothing to full size, bouncing.
    Tween BounceIn(Node& element, float seconds);
    /// Jumps in place `jumps` times, `power` high.
    Tween Jump(Node& element, float power, int jumps, float seconds);
    /// To that angle about "X", "Y" or "Z", the others 0, however many turns away; another axis does nothing.
    Tween RotateUI(Node& element, std::string_view axis, float seconds, float angle);

private:
    void Awake() override;
    void OnDestroy() override;

    static inline TweenUIManager* instance = nullptr;
};

} // namespace Kit
