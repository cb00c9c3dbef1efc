/*
 * Launches one fireball on each of two paths at a fixed interval and recycles them through a pool.
 * Start sizes the area, fills the pool and begins the loop. Launch takes a fireball out, and the
 * end of its flight puts it back.
 */
#include "FireballBackgroundController.h"

namespace Platform::Games::SL_QUZA {

FireballBackgroundController::FireballBackgroundController(Node& parent, FireballPath LeftPath, FireballPath RightPath,
                                                           FireballPath Mobile_LeftPath, FireballPath Mobile_RightPath)
    : fireballPool(parent,
                   [](Node& pool) -> Fireball& {
                       Node& node = Group(pool, "Fireball", {.size = {120, 260}});
                       Image& image = Picture(node, "Image", {.size = {120, 260}, .sprite = "fireball"});
                       return node.Add<Fireball>(image);
                   }),
      LeftPath(LeftPath), RightPath(RightPath), Mobile_LeftPath(Mobile_LeftPath), Mobile_RightPath(Mobile_RightPath) {}

void FireballBackgroundController::Start() {
    ApplyPoolWidth();
    // With the default times a flight lasts 2.5 s and a pair leaves every 2 s, so two pairs
    // overlap for half a second: four at once.
    fireballPool.InitializePool(4);
    loop = StartRoutine(LaunchLoop());
}

void FireballBackgroundController::OnDisable() {
    loop.Stop();
    // Flights end before their fireballs go back, or a running one would keep moving a pooled
    // fireball and return it again on completion.
    for (const Ref<Fireball>& fireball : fireballPool.InUse()) fireball->flight.Kill();
    fireballPool.ReturnAllItemsToPool();
}

Routine FireballBackgroundController::LaunchLoop() {
    while (true) {
        Launch(isMobile ? Mobile_LeftPath : LeftPath);
        Launch(isMobile ? Mobile_RightPath : RightPath);
        co_await Wait(SpawnInterval);
    }
}

void FireballBackgroundController::Launch(const FireballPath& path) {
    Fireball& fireball = fireballPool.GetFromPool();
    // The start varies only sideways and the end only in height: a start at x -700 falls between
    // -800 and -600.
    const Vec2 from = path.PointA + Vec2{Random::Range(-PointA_RandomX, PointA_RandomX), 0};
    const Vec2 to = path.PointB + Vec2{0, Random::Range(-PointB_RandomY, PointB_RandomY)};
    Node& node = fireball.GetNode();
    node.SetLocalPosition(from);
    fireball.SetRotation(path.ImageRotationZ);
    fireball.flight =
        Tweens::MoveLocal(node, to, TravelDuration).SetEase(Ease::Linear).OnComplete([this, ball = Ref(&fireball)] {
            if (ball) fireballPool.ReturnToPool(*ball);
        });
}

} // namespace Platform::Games::SL_QUZA
