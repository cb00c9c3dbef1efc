#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_JAVU {

using namespace Kit;

/// Pooled pictures thrown from the centre of its node, in one of two effects: a burst of a few dozen flying out to the
/// edges of its area as they turn, fade and shrink (the free games' popups, on the game's clock), or the big win's
/// shower, a stream dropped from just above the centre in three fans (to the left, straight down and to the right, in
/// turn), each falling on its own arc (on the real clock). Its node shows only while they fly. The pictures are made
/// at the first effect.
class StarFountain : public Component {
public:
    struct Options {
        /// The name of each picture.
        std::string name = "Coin";
        SpriteOrName sprite = "coin";
        Color color = Color::White;
        /// The side of a coin at scale 1.
        float size = 84;
        int starPoolSize = 200;
        int coinShowerMin = 100, coinShowerMax = 100;
        /// The most that a coin may start after its turn, in seconds.
        float coinShowerSpawnJitter = 0.35f;
    };

    explicit StarFountain(Options options);

    /// Throws 25 to 39 pictures out to the edges, each over 1.4 to 2.2 s, after ending any effect under way.
    void PlayStarBurst();
    /// Drops the coins over `showerDuration` seconds, one after another, after ending any shower under way.
    void PlayCenterCoinShower(float showerDuration);
    /// Takes every picture away at once.
    void StopStarBurst();

private:
    struct Coin {
        Ref<Image> image;
        Vec2 start, velocity;
        float gravity = 0, delay = 0, duration = 0, elapsed = 0;
        bool falling = false;
        /// A burst's: it flies straight to `target`, turning from `turnFrom` to `turnTo` and shrinking from `scale`.
        bool bursting = false;
        Vec2 target;
        float turnFrom = 0, turnTo = 0, scale = 1;
    };

    void OnDisable() override { StopStarBurst(); }
    void Update() override;
    void InitializeStarPool();
    Coin* GetPooledStar();
    void RecycleStar(Coin& coin);
    void OnBurstStarComplete(Coin& coin);
    bool SpawnSingleBurstStar();
    Vec2 GetRandomEdgePosition() const;
    void MoveBurstStar(Coin& coin, float seconds);
    bool SpawnSingleCenterCoin(int directionIndex, float spawnDelay, float duration);
    /// At least 800 by 600, and the largest of its node and the nodes above it.
    Vec2 GetFountainBounds() const;

    Options options;
    std::vector<Coin> starPool;
    int activeBurstStars = 0;
};

} // namespace Platform::Games::SL_JAVU
