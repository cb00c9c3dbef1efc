#pragma once

#include "Records.h"
#include "kit/audio/GameAudio.h"

namespace Platform::Games::SL_YUXI {

/// Sparks that fly from a prize to where it is collected, on a bending path, one after another.
///
/// From the bundle: "spark".
class PrizeTrail : public Component {
public:
    explicit PrizeTrail(Node& layer, GameAudio& audio);

    /// From one world position to another; `landed` runs as the first spark arrives. Ends when the last has.
    Routine Fly(Vec2 from, Vec2 to, std::function<void()> landed);

    int particleCount = 8;
    float particleSpawnInterval = 0.04f;
    float flightDuration = 0.7f;
    float particleSize = 56;

private:
    Ref<Node> layer;
    Ref<GameAudio> audio;
};

} // namespace Platform::Games::SL_YUXI
