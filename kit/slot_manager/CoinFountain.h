#pragma once

#include "kit/widgets/GenericObjectPool.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit::Managed {

struct CoinFlight {
    float upDuration = 0;
    float downDuration = 0;
    float riseY = 0;
    float driftX = 0;
};

/// Fills in the rise and the drift of a flight whose durations are drawn.
using CoinThrow = std::function<void(CoinFlight&)>;
/// In a fan of `angleSpread` degrees about `launchAngle`, where 90 is straight up. Ranges are (least, most).
CoinThrow ThrowByAngle(float launchAngle = 90, float angleSpread = 80, Vec2 launchPowerRange = {100, 150});
/// To either side by chance.
CoinThrow ThrowByRanges(Vec2 riseRange = {100, 150}, Vec2 driftXRange = {60, 180});

struct FountainOptions {
    Vec2 spawnOrigin = {};
    CoinThrow aim = ThrowByAngle();
    /// The sequence that flips a coin.
    std::string flip = "coin-flip";
    float coinSize = 84;
    int InitialCount = 24;
    int coinsPerBatch = 12;
    float batchInterval = 0.35f;
    float coinFadeInDuration = 0.15f;
    float fallToY = -800;
    Vec2 upDurationRange{0.45f, 0.7f};
    Vec2 downDurationRange{0.5f, 0.8f};
    Ease upEase = Ease::OutQuad;
    Ease downEase = Ease::InQuad;
};

/// One coin. Being switched off ends its flight.
class CoinFountainItem : public Component {
public:
    Tween Launch(const CoinFlight& flight, const FountainOptions& options);
    Tween FadeOut(float duration);

private:
    void OnDisable() override;

    Tween flightSequence, fadeTween;
};

/// Throws batches of coins from its node for as long as it runs.
class CoinFountainPool : public Component {
public:
    static CoinFountainPool& Build(Node& parent, std::string name, FountainOptions options);
    CoinFountainPool(Node& holder, FountainOptions options);

    void StartFountain();
    /// Coins in the air finish their flight.
    void StopFountain() { loop.Cancel(); }
    void FadeOutAllActive(float duration);
    void ClearAll();

private:
    void OnDisable() override { StopFountain(); }
    void SpawnBatch();

    FountainOptions options;
    GenericObjectPool<CoinFountainItem> coins;
    Timer loop;
};

} // namespace Kit::Managed
