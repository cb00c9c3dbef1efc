#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Stars that fly straight paths across its node, turning as they go. They are drawn from one pool into one mesh and
/// are no nodes. A kind of stream gives where its stars start and end, how often they come and how they look on their
/// way. It stops when it is disabled.
class StarStream : public Graphic {
public:
    struct Star {
        Vec2 Position() const { return Lerp(start, end, age / life); }

        Vec2 start, end;
        float scale, rotation, spin, alpha, life, age;
        /// Above 0 for one that was put part-way along its path.
        float firstAge = 0;
        /// For one put part-way along: the turn of its own that it makes on the rest of the way, where `spin` tells
        /// how far it had turned when put there.
        float restSpin = 0;
        /// Which of the stream's pictures it is drawn in.
        int picture = 0;
    };

    std::span<const Star> Stars() const { return starPool; }
    int PictureCount() const { return int(pictures.size()); }

    void Draw(MeshBuilder& mesh) override;

protected:
    struct Look {
        float scale, rotation, alpha;
    };

    /// Each star is drawn in one of `pictures`, by its `picture`.
    StarStream(std::vector<SpriteOrName> pictures, float size, int poolSize);

    /// Starts anew, with the stars of `Prewarm` already on their way.
    void Begin();
    /// Also takes those on their way.
    void End();
    /// The area that the stars cross: the node's, where a side of no size is 800 wide or 600 high.
    Vec2 Area() const;

    /// Puts stars part-way along their paths as the stream starts.
    virtual void Prewarm() = 0;
    /// Launches the stars of one spawn, and gives the seconds until the next.
    virtual float SpawnNext() = 0;
    /// At `progress` from 0 to 1 along its path.
    virtual Look LookOf(const Star& star, float progress) const = 0;

    std::vector<Star> starPool;

private:
    void Update() override;
    void OnDisable() override { End(); }

    std::vector<SpriteOrName> pictures;
    float size;
    /// Empty while it is stopped.
    std::optional<float> untilSpawn;
};

} // namespace Kit
