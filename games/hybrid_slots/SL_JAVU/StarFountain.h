#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_JAVU {

using namespace Kit;

/// The big win's shower of coins: a stream of them dropped from just above the centre of its node in three fans (to
/// the left, straight down and to the right, in turn), each falling on its own arc. Its node shows only while coins
/// fall. The coins are pooled pictures, made at the first shower; the shower runs on the real clock.
class StarFountain : public Component {
public:
    struct Options {
        SpriteOrName sprite = "coin";
        /// The side of a coin at scale 1.
        float size = 84;
        int starPoolSize = 200;
        int coinShowerMin = 100, coinShowerMax = 100;
        /// The most that a coin may start after its turn, in seconds.
        float coinShowerSpawnJitter = 0.35f;
    };

    explicit StarFountain(Options options);

    /// Drops the coins over `showerDuration` seconds, one after another, after ending any shower under way.
    void PlayCenterCoinShower(float showerDuration);
    /// Takes every coin away at once.
    void StopStarBurst();

private:
    struct Coin {
        Ref<Image> image;
        Vec2 start, velocity;
        float gravity = 0, delay = 0, duration = 0, elapsed = 0;
        bool falling = false;
    };

    void OnDisable() override { StopStarBurst(); }
    void Update() override;
    void InitializeStarPool();
    Coin* GetPooledStar();
    void RecycleStar(Coin& coin);
    void OnBurstStarComplete(Coin& coin);
    bool SpawnSingleCenterCoin(int directionIndex, float spawnDelay, float duration);
    /// At least 800 by 600, and the largest of its node and the nodes above it.
    Vec2 GetFountainBounds() const;

    Options options;
    std::vector<Coin> starPool;
    int activeBurstStars = 0;
};

} // namespace Platform::Games::SL_JAVU
