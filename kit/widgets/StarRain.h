#pragma once

#include "kit/widgets/StarStream.h"

namespace Kit {

/// One of the pictures that a rain falls in, chosen for a star as often as its weight asks.
struct RainLook {
    SpriteOrName sprite;
    float weight = 1;
};

/// For each star, the index of one of `looks` by their weights (below 0 counts as 0), or an even choice when every
/// weight is 0; 0 without looks.
int PickLook(std::span<const RainLook> looks);

struct RainOptions {
    SpriteOrName sprite = "fx/star";
    /// Pictures to fall in, in place of `sprite`.
    std::vector<RainLook> looks = {};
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

/// Stars that fall across its node from above its top edge to below its bottom one, drifting and turning.
class StarRain : public StarStream {
public:
    explicit StarRain(RainOptions options = {});

    /// Starts anew, with the window already full of falling stars.
    void PlayStarRain() { Begin(); }
    /// Also takes those on their way.
    void StopStarRain() { End(); }

private:
    void Prewarm() override;
    float SpawnNext() override;
    Look LookOf(const Star& star, float progress) const override;
    /// `progress` is how far down its path it starts, from 0 at the top.
    void Spawn(float progress);

    RainOptions options;
};

} // namespace Kit
