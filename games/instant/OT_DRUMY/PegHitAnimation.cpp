/*
 * Builds a peg with a collider, a picture and a hidden glow, and plays a shake and a glow at each
 * collision. The collider sits on the parent node, so shaking the picture doesn't move what the
 * ball hits.
 */
#include "PegHitAnimation.h"

namespace Platform::Games::OT_DRUMY {

PegHitAnimation& PegHitAnimation::Build(Node& board) {
    constexpr float diameter = 20;
    Node& node = Group(board, "Peg", {.size = Vec2(diameter)});
    PegHitAnimation& peg = node.Add<PegHitAnimation>();
    peg.look = Picture(node, "Look", {.size = Vec2(2 * diameter), .sprite = "peg"}).GetNode();
    peg.popEffectImage = Picture(node, "Pop", {.size = Vec2(110), .sprite = "fx/glow", .blend = Blend::Additive});
    peg.popEffectImage->GetNode().SetActive(false);
    node.Add<Collider>(ColliderOptions{.shape = ColliderShape::Circle})
        .onCollisionEnter.Add(&peg, &PegHitAnimation::PlayHitAnimation);
    return peg;
}

void PegHitAnimation::PlayHitAnimation() {
    // A hit during a shake starts over from the centre, or the picture could settle off its peg.
    Tweens::Kill(*look);
    look->SetPosition({0, 0});
    Tweens::ShakePosition(*look, Vec2(5), 0.15f);

    Node& pop = popEffectImage->GetNode();
    Tweens::Kill(pop);
    pop.SetActive(true);
    pop.SetScale(1);
    popEffectImage->SetAlpha(0.12f);
    // The fade outlasts the growth, so the glow is hidden after 0.4 seconds.
    Tweens::Sequence(pop)
        .Append(Tweens::Scale(pop, 1.2f, 0.3f).SetEase(Ease::SmoothStep))
        .Join(Tweens::Fade(*popEffectImage, 0, 0.4f))
        .OnComplete([&pop] { pop.SetActive(false); });
}

} // namespace Platform::Games::OT_DRUMY
