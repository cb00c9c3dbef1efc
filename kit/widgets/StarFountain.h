#pragma once

#include "kit/widgets/StarStream.h"

namespace Kit {

struct StarOptions {
    SpriteOrName sprite = "fx/star";
    /// The side of a star at scale 1.
    float size = 96;
    /// Keeps the stars' size and alpha until they vanish at the edge.
    bool disableEndFadeAndScale = false;
    int starPoolSize = 200;
    /// How a star's turn runs along its way; unless the game names one, as a tween left without an ease runs.
    Ease turn = Ease::OutQuad;
};

/// A stream of stars or coins from the centre of its node to its edges, fading and shrinking on their way.
class StarFountain : public StarStream {
public:
    explicit StarFountain(StarOptions options = {});

    /// Starts anew, with a few dozen already on their way.
    void PlayStarBurst() { Begin(); }
    /// Also takes those in flight away.
    void StopStarBurst() { End(); }

    /// How far a star has turned at `progress` along its path: its `spin` over the way, run by `turn`; one put
    /// part-way along has turned its share of `spin` there, and then turns by its share of `restSpin` over the rest.
    static float TurnOf(const Star& star, float progress, Ease turn);
    float TurnAt(const Star& star, float progress) const { return TurnOf(star, progress, options.turn); }
    /// The share of its size that a star keeps at `progress`: all of it until six tenths of the way that it had left
    /// when it was put, then down to 0.4 of it by the end, as a tween left without an ease runs.
    float SizeShareAt(const Star& star, float progress) const;

private:
    void Prewarm() override;
    float SpawnNext() override;
    Look LookOf(const Star& star, float progress) const override;
    void Spawn(float progress);
    Vec2 EdgeToward(float degrees) const;

    StarOptions options;
};

} // namespace Kit
