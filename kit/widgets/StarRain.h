#pragma once

#include "kit/Kit.h"

namespace Kit {

struct RainOptions {
    SpriteOrName sprite = "fx/star";
    /// The side of a star at scale 1.
    float size = 64;
    /// Stars keep an opacity of 0.85 to 1 on their way down instead of fading.
    bool disableEndFadeAndScale = false;
    int starPoolSize = 200;
    Vec2 fallDuration{1.2f, 2.2f};
    Vec2 spawnInterval{0.09f, 0.2f};
    /// Placed at once, part-way down, when the rain starts.
    glm::ivec2 prewarmCount{10, 30};
    int itemsPerSpawn = 1;
};

/// Stars that fall across its node from above its top edge to below its bottom one, drifting and turning. They are
/// drawn from one pool and are no nodes. It stops when it is disabled.
class StarRain : public Graphic {
public:
    struct Star {
        Vec2 Position() const { return Lerp(start, end, age / life); }

        Vec2 start, end;
        float scale, rotation, spin, alpha, life, age;
    };

    explicit StarRain(RainOptions options = {});

    /// Starts anew, with the window already full of falling stars.
    void PlayStarRain();
    /// Also takes those on their way.
    void StopStarRain();
    bool IsRaining() const { return untilSpawn.has_value(); }
    std::span<const Star> Stars() const { return starPool; }

    void Draw(MeshBuilder& mesh) override;

private:
    void Update() override;
    void OnDisable() override { StopStarRain(); }
    /// `progress` is how far down its path it starts, from 0 at the top.
    void Spawn(float progress);

    RainOptions options;
    std::vector<Star> starPool;
    std::optional<float> untilSpawn;
};

} // namespace Kit
