/*
 * Drives three independent widgets from engine callbacks. A press restarts one shared ring, a
 * per-frame update scrolls a text, and showing a node starts its entrance. Running tweens are kept
 * in members so that a new press or a hide can stop them.
 */
#include "kit/live_room/Widgets.h"

namespace Kit::Live {

void ClickRippleEffect::Awake() {
    activeRipple = Picture(GetNode(), "Ripple", {.sprite = "fx/ring"});
    activeRipple->GetNode().SetActive(false);
    Input::OnPointerDown().Add(this, [this](const PointerEvent& press) { SpawnRipple(press.position); });
}

void ClickRippleEffect::SpawnRipple(Vec2 world) {
    tween.Kill();
    Node& ripple = activeRipple->GetNode();
    // Activity, size and colour are all set again, since the last run left the ring grown, faded
    // or inactive.
    ripple.SetActive(true);
    ripple.SetWorldPosition(world);
    ripple.SetSize(Vec2(options.startSize));
    activeRipple->SetColor(options.rippleColor);
    tween = Tweens::Sequence(ripple)
                .Append(Tweens::Resize(ripple, Vec2(options.endSize), options.duration))
                .Join(Tweens::Fade(*activeRipple, 0, options.duration).SetEase(options.fadeEase))
                .OnComplete([&ripple] { ripple.SetActive(false); });
}

void TextTicker::Update() {
    Node& text = GetNode();
    // A parent 400 wide and a text of 100 give a way of 500, so X runs from 250 to -250. The floor
    // of 1 keeps the way above zero when both widths are 0.
    const float way = std::max(text.Parent()->Size().x + text.Size().x, 1.0f);
    travelled = Wrap(travelled + speed * Clock::DeltaTime(), way);
    text.SetX(way / 2 - travelled);
}

void PopAnimation::OnEnable() {
    Node& node = GetNode();
    Tweens::Kill(node);
    node.SetScale(options.isPoping ? options.startScale : 1);
    if (options.isPoping) {
        tween = Tweens::Scale(node, 1.0f, options.popDuration).SetEase(Ease::OutBack);
    } else {
        // With endPos.x at 100 the default offsets slide from 900 to 80.
        node.SetPosition(endPos - Vec2(options.startOffsetX, 0));
        tween = Tweens::Move(node, endPos + options.restOffset, options.slideDuration).SetEase(Ease::OutCubic);
    }
    tween.SetRealTime();
}

} // namespace Kit::Live
