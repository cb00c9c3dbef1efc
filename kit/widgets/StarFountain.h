#pragma once

#include "kit/Kit.h"

namespace Kit {

struct StarOptions {
    SpriteOrName sprite = "fx/star";
    /// The side of a star at scale 1.
    float size = 96;
    /// Keeps the stars' size and alpha until they vanish at the edge.
    bool disableEndFadeAndScale = false;
    int starPoolSize = 200;
};

/// A stream of stars or coins from the centre of its node to the edges. They are drawn from one pool and are no nodes.
/// It stops when it is disabled.
class StarFountain : public Graphic {
public:
    struct Star {
        Vec2 Position() const { return Lerp(start, end, age / life); }

        Vec2 start, end;
        float scale, rotation, spin, alpha, life, age;
        /// Above 0 for one that was put part-way along its path.
        float firstAge;
    };

    explicit StarFountain(StarOptions options = {});

    /// Starts anew, with a few dozen already on their way.
    void PlayStarBurst();
    /// Also takes those in flight away.
    void StopStarBurst();
    std::span<const Star> Stars() const { return starPool; }

    void Draw(MeshBuilder& mesh) override;

private:
    void Update() override;
    void OnDisable() override;
    void Spawn(float progress);
    Vec2 EdgeToward(float degrees) const;

    StarOptions options;
    std::vector<Star> starPool;
    /// Empty while it is stopped.
    std::optional<float> untilEmission;
};

} // namespace Kit
