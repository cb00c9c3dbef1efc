#pragma once

#include "GameManager.h"
#include "kit/widgets/GenericObjectPool.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_SV {

/// A coin thrown by a fountain: it rises, drifts aside and falls, spinning its frames, swelling and shrinking, fading
/// in and out.
class CoinTossItem : public Component {
public:
    struct TossConfig {
        float rise = 0, driftX = 0, fallDistance = 0, upDuration = 0, downDuration = 0;
        float scale = 1, scaleFrom = 1, scaleTo = 1, fadeInDuration = 0, fadeOutDuration = 0;
    };
    explicit CoinTossItem(Image& image);
    void Toss(const Frames& frames, const TossConfig& config, std::function<void()> onFinished);
    /// Drops the flight without its callback.
    void Cancel();

private:
    void OnDisable() override { Cancel(); }

    Ref<Image> image;
    Ref<ImageAnimation> imageAnimation;
    Tween flight;
    std::function<void()> onDone;
};

/// A diamond thrown by a fountain: one arc aside, fading at its end.
class DiamondItem : public Component {
public:
    struct FlightConfig {
        float offsetX = 0, arcHeight = 0, duration = 0, scale = 1, fadeOutDuration = 0;
    };
    explicit DiamondItem(Image& image) : image(image) {}
    void Fly(const Sprite& sprite, const FlightConfig& config, std::function<void()> onFinished);
    void Cancel();

private:
    void OnDisable() override { Cancel(); }

    Ref<Image> image;
    Tween flight;
    std::function<void()> onDone;
};

using FloatRange = std::pair<float, float>;
using IntRange = std::pair<int, int>;

/// While it plays, throws a batch of coins every `batchInterval` from its spawn points, no two of a batch from one
/// point; the whole fountain fades in and out. Its pieces are pooled.
class CoinTossFountain : public Component {
public:
    struct CoinVariant {
        std::string name = "Coin";
        Frames frames;
    };
    /// The spawn points are positions in `node`, the portrait ones used in portrait when there are any.
    CoinTossFountain(Node& node, OCController& layout, int initialCount);

    void Play();
    /// Fades out; what is in the air goes on meanwhile, and everything goes back to the pool after.
    void Stop();
    void StopImmediate();
    bool IsPlaying() const { return bool(spawnLoop); }

    std::vector<CoinVariant> variants;
    std::vector<Vec2> spawnPoints, spawnPointsPortraitOverride;
    IntRange coinsPerBatch{2, 4};
    float batchInterval = 0.2f;
    FloatRange riseRangeLandscape{400, 700}, riseRangePortrait{700, 1200};
    FloatRange driftXRange{50, 200}, upDurationRange{0.45f, 0.7f}, downDurationRange{0.5f, 0.8f};
    FloatRange scaleRange{0.7f, 1.2f};
    float scaleFromFactor = 0.6f, scaleToFactor = 0.6f;
    float coinFadeInDuration = 0.25f, coinFadeOutDuration = 0.4f, fallDistance = 500;
    float fadeInDuration = 0.25f, fadeOutDuration = 0.35f;

private:
    Routine SpawnLoop();
    void SpawnBatch();
    void LaunchCoin(Vec2 at);
    void RecycleAll();
    const std::vector<Vec2>& ActivePoints() const;

    Ref<Node> node;
    Ref<OCController> layout;
    GenericObjectPool<CoinTossItem> pool;
    RoutineHandle spawnLoop;
    Tween fadeTween;
};

/// While it plays, throws batches of diamonds in arcs, alternately left and right. Its pieces are pooled.
class DiamondFountain : public Component {
public:
    DiamondFountain(Node& node, OCController& layout, int initialCount);

    void Play();
    void Stop();
    void StopImmediate();
    bool IsPlaying() const { return bool(spawnLoop); }

    std::vector<Sprite> sprites;
    std::vector<Vec2> spawnPoints, spawnPointsPortraitOverride;
    IntRange perBatch{2, 3};
    float batchInterval = 0.25f;
    FloatRange offsetXRangeLandscape{250, 650}, offsetXRangePortrait{150, 380};
    FloatRange arcHeightRange{180, 420}, durationRange{0.8f, 1.2f}, scaleRange{0.6f, 1};
    float diamondFadeOutDuration = 0.3f;
    float fadeInDuration = 0.25f, fadeOutDuration = 0.35f;

private:
    Routine SpawnLoop();
    void SpawnBatch();
    void LaunchDiamond(Vec2 at, float signX);
    void RecycleAll();
    const std::vector<Vec2>& ActivePoints() const;

    Ref<Node> node;
    Ref<OCController> layout;
    GenericObjectPool<DiamondItem> pool;
    RoutineHandle spawnLoop;
    Tween fadeTween;
};

} // namespace Platform::Games::SL_SV
