/*
 * Drops coins or diamonds from above a node to below it, reusing the particles through a pool.
 * Burst takes a view from the pool, Play starts its fall and returns the tween, and ReturnAfter
 * gives the view back when that tween completes. FadeOutAndReturnAll ends things early by the same
 * route, with a fade in place of the fall.
 */
#include "FallingParticles.h"

namespace Platform::Games::SL_FOXI {

constexpr float particleSize = 120;
constexpr int spawnAnchors = 12;

FallingParticleView& FallingParticleView::Build(Node& parent, bool isDiamond) {
    Image& image = Picture(parent, "Particle", {.size = Vec2(particleSize), .sprite = isDiamond ? "diamond" : "coin"});
    FallingParticleView& view = image.GetNode().Add<FallingParticleView>();
    view.image = image;
    if (!isDiamond) view.coinAnim = ImageAnimation::On(image, Frames::Named("coin-flip"), false);
    return view;
}

Tween FallingParticleView::Play(Vec2 from, float fallDeltaY) {
    const float seconds = Random::Range(1.2f, 2.2f);
    GetNode().SetPosition(from);
    GetNode().SetRotation(Random::Range(-180.0f, 180.0f));
    // A reused particle may have been faded to 0 by FadeOutAndReturnAll, so its alpha is restored
    // before each fall.
    image->SetAlpha(1);
    if (coinAnim) {
        coinAnim->AnimationSpeed = Random::Range(3.0f, 8.0f);
        coinAnim->PlayAgain();
    } else {
        // Lasts as long as the fall, so a diamond makes its half turn exactly once on the way
        // down.
        Tweens::RotateBy(GetNode(), 180, seconds).SetEase(Ease::Linear);
    }
    return Tweens::MoveY(GetNode(), from.y + fallDeltaY, seconds).SetEase(Ease::InQuad);
}

FallingParticlePool& FallingParticlePool::Build(Node& parent, std::string name, bool isDiamond) {
    Node& holder = Group(parent, std::move(name));
    return holder.Add<FallingParticlePool>(holder, isDiamond);
}

FallingParticlePool::FallingParticlePool(Node& holder, bool isDiamond)
    : pool(holder, [isDiamond](Node& parent) -> auto& { return FallingParticleView::Build(parent, isDiamond); }) {}

Routine FallingParticlePool::Burst(int count) {
    for (int spawned = 0; spawned < count; ++spawned) {
        const Vec2 room = GetNode().Size();
        // Picks the middle of one of 12 equal columns, as a fraction of the width measured from
        // the centre: column 0 gives 0.5 / 12 - 0.5, about -0.458.
        const float across = (float(Random::Range(0, spawnAnchors)) + 0.5f) / spawnAnchors - 0.5f;
        FallingParticleView& view = pool.GetFromPool();
        // Starts and ends half a particle outside the node, so nothing pops in or out at its
        // edges. With a height of 1000, the fall runs from 560 to -560.
        ReturnAfter(view.Play({across * room.x, (room.y + particleSize) / 2}, -room.y - particleSize), view);
        co_await Wait(Random::Range(0.05f, 0.18f));
    }
}

void FallingParticlePool::FadeOutAndReturnAll() {
    // Stops the bursts before the fades begin; otherwise a running burst would go on adding
    // particles that nothing fades.
    StopAllRoutines();
    for (const Ref<FallingParticleView>& view : pool.InUse()) ReturnAfter(view->FadeOut(0.35f), *view);
}

void FallingParticlePool::ReturnAfter(const Tween& tween, FallingParticleView& view) {
    tween.SetOwner(this).OnComplete([this, view = Ref(view)] { pool.ReturnToPool(*view); });
}

} // namespace Platform::Games::SL_FOXI
