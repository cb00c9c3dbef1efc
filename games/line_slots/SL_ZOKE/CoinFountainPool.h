#pragma once

#include "Messages.h"
#include "kit/widgets/GenericObjectPool.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_ZOKE {

/// One coin of the fountain: it rises, drifts aside as it flips and falls out of view.
class CoinFountainItem : public Component {
public:
    static CoinFountainItem& Build(Node& parent);
    CoinFountainItem(CanvasGroup& canvasGroup, ImageAnimation& flipAnim);

    struct Flight {
        Vec2 from;
        float rise, drift, up, down, fallToY, fadeIn;
    };
    void Launch(const Flight& flight, std::function<void()> landed);
    void FadeOut(float seconds);
    void ResetState();

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<ImageAnimation> flipAnim;
    Tween _flightSeq, _fadeTween;
};

/// Coins in batches from one point while a win banner plays; each draws its rise and its drift, to either side.
class CoinFountainPool : public Component {
public:
    explicit CoinFountainPool(Node& parent);

    void StartFountain();
    void StopFountain();
    void FadeOutAllActive(float seconds);
    void ReturnAllItemsToPool();

    Vec2 spawnOrigin{0, -300};
    int coinsPerBatch = 12;
    float batchInterval = 0.35f, coinFadeInDuration = 0.15f, fallToY = -800;
    Vec2 riseRange{100, 150}, driftXRange{60, 180}, upDurationRange{0.45f, 0.7f}, downDurationRange{0.5f, 0.8f};

private:
    Routine Spawn();
    void Launch();

    GenericObjectPool<CoinFountainItem> pool;
    bool _running = false;
    RoutineHandle _loop;
};

} // namespace Platform::Games::SL_ZOKE
