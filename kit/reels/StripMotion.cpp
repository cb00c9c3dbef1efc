#include "kit/reels/StripMotion.h"

namespace Kit {

Tween TurnStrip(Node& strip, float travel, float speed, std::function<void()> onLoop) {
    strip.SetY(travel / 2);
    return Tweens::MoveY(strip, -travel / 2, travel / speed)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::endless)
        .OnLoop(std::move(onLoop));
}

Tween DropStrip(Component& owner, Node& strip, float rest, float drop, float overshoot, float down, float back) {
    strip.SetY(rest + drop);
    return Tweens::Sequence(owner)
        .Append(Tweens::MoveY(strip, rest - overshoot, down).SetEase(Ease::OutQuad))
        .Append(Tweens::MoveY(strip, rest, back).SetEase(Ease::InOutQuad));
}

} // namespace Kit
