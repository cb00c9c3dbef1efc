/*
 * Tweens a strip's height for turning and landing, and lays gradient bands that shade the edges of
 * an area.
 */
#include "kit/reels/StripMotion.h"

namespace Kit {

Tween TurnStrip(Node& strip, float travel, float speed, std::function<void()> onLoop) {
    strip.SetY(travel / 2);
    // One pass lasts travel / speed seconds: 600 units at 2000 take 0.3 s.
    return Tweens::MoveY(strip, -travel / 2, travel / speed)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::endless)
        .OnLoop(std::move(onLoop));
}

Tween DropStrip(Component& owner, Node& strip, float rest, float drop, float overshoot, float down, float back) {
    // With rest 0, drop 100 and overshoot 20, y runs from 100 to -20 and then up to 0.
    strip.SetY(rest + drop);
    return Tweens::Sequence(owner)
        .Append(Tweens::MoveY(strip, rest - overshoot, down).SetEase(Ease::OutQuad))
        .Append(Tweens::MoveY(strip, rest, back).SetEase(Ease::InOutQuad));
}

void ShadeDrums(Node& area, Color shade, float height) {
    Panel(area, "Shade",
          {.anchor = Anchor::TopEdge, .size = {0, height}, .fill = Gradient::Vertical(shade, shade.WithAlpha(0))});
    Panel(area, "Shade",
          {.anchor = Anchor::BottomEdge, .size = {0, height}, .fill = Gradient::Vertical(shade.WithAlpha(0), shade)});
}

} // namespace Kit
