/*
 * Throws pooled coins in batches, each rising, drifting to one side and falling. Spawn launches a
 * batch and waits, over and over; Launch takes a coin from the pool and gives it random flight
 * values, and the coin goes back when its flight completes. Stopping the fountain ends only the
 * spawning, so coins in the air are faded or returned by separate calls.
 */
#include "CoinFountainPool.h"

namespace Platform::Games::SL_ZOKE {

CoinFountainItem& CoinFountainItem::Build(Node& parent) {
    Image& coin = Picture(parent, "Coin", {.size = {90, 90}, .sprite = "fx/coin"});
    CanvasGroup& group = coin.GetNode().Add<CanvasGroup>();
    ImageAnimation& flip = ImageAnimation::On(coin, Frames::Named("coin-flip"), true);
    return coin.GetNode().Add<CoinFountainItem>(group, flip);
}

CoinFountainItem::CoinFountainItem(CanvasGroup& canvasGroup, ImageAnimation& flipAnim)
    : canvasGroup(canvasGroup), flipAnim(flipAnim) {}

void CoinFountainItem::Launch(const Flight& flight, std::function<void()> landed) {
    // A coin from the pool may carry an old flight or fade. This must precede the alpha of 0
    // below, as the reset sets it to 1.
    ResetState();
    Node& node = GetNode();
    node.SetPosition(flight.from);
    node.SetRotation(Random::Range(-25.f, 25.f));
    canvasGroup->alpha = 0;
    _fadeTween = Tweens::Fade(*canvasGroup, 1, flight.fadeIn);
    flipAnim->StartAnimation();
    // The rise covers 40% of the drift and the fall the rest: from (0, 0) with drift 200 and rise
    // 500, the top is at (80, 500). Easing out upward and in downward slows the coin at the top,
    // like a real throw.
    const Vec2 top = flight.from + Vec2{flight.drift * 0.4f, flight.rise};
    const Vec2 end{flight.from.x + flight.drift, flight.fallToY};
    _flightSeq = Tweens::Sequence(this)
                     .Append(Tweens::Move(node, top, flight.up).SetEase(Ease::OutQuad))
                     .Append(Tweens::Move(node, end, flight.down).SetEase(Ease::InQuad))
                     .OnComplete(std::move(landed));
}

void CoinFountainItem::FadeOut(float seconds) {
    // A fade-in still running would write the same alpha. The flight itself goes on.
    _fadeTween.Kill();
    _fadeTween = Tweens::Fade(*canvasGroup, 0, seconds);
}

void CoinFountainItem::ResetState() {
    _flightSeq.Kill();
    _fadeTween.Kill();
    flipAnim->StopAnimation();
    canvasGroup->alpha = 1;
}

CoinFountainPool::CoinFountainPool(Node& parent)
    : pool(parent, [](Node& holder) -> CoinFountainItem& { return CoinFountainItem::Build(holder); }) {}

void CoinFountainPool::StartFountain() {
    // A second start while running changes nothing, so there is never a second loop.
    if (std::exchange(_running, true)) return;
    _loop = StartRoutine(Spawn());
}

void CoinFountainPool::StopFountain() {
    _running = false;
    _loop.Stop();
}

Routine CoinFountainPool::Spawn() {
    while (_running) {
        for (int coin = 0; coin < coinsPerBatch; ++coin) Launch();
        co_await Wait(batchInterval);
    }
}

void CoinFountainPool::Launch() {
    CoinFountainItem& coin = pool.GetFromPool();
    const float side = Random::Range(0, 2) == 0 ? -1.f : 1.f;
    coin.Launch({.from = spawnOrigin,
                 .rise = Random::Range(riseRange.x, riseRange.y),
                 .drift = side * Random::Range(driftXRange.x, driftXRange.y),
                 .up = Random::Range(upDurationRange.x, upDurationRange.y),
                 .down = Random::Range(downDurationRange.x, downDurationRange.y),
                 .fallToY = fallToY,
                 .fadeIn = coinFadeInDuration},
                [this, item = Ref(&coin)] {
                    // The reference is checked because the coin may be gone by the time it lands.
                    if (item) pool.ReturnToPool(*item);
                });
}

void CoinFountainPool::FadeOutAllActive(float seconds) {
    for (const Ref<CoinFountainItem>& coin : pool.InUse())
        if (coin) coin->FadeOut(seconds);
}

void CoinFountainPool::ReturnAllItemsToPool() {
    // Flights are ended before the coins go back, so that none is still moving, or landing, once
    // pooled.
    for (const Ref<CoinFountainItem>& coin : pool.InUse())
        if (coin) coin->ResetState();
    pool.ReturnAllItemsToPool();
}

} // namespace Platform::Games::SL_ZOKE
