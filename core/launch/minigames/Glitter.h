#pragma once

// The light and the idle motion that the bonus hub and its games are dressed in.

#include "core/services/Common.h"
#include "engine/Engine.h"

namespace Platform::Core::Glitter {

/// Keeps its node moving about the place that it was built in, for as long as it is active.
class Drift final : public Component {
public:
    struct Motion {
        /// Degrees a second.
        float spin = 0;
        /// How far it floats up and down, and how much it swells.
        float bob = 0;
        float pulse = 0;
        float period = 2.4f;
        /// In periods.
        float phase = 0;
    };

    explicit Drift(Motion wanted) : motion(wanted) {}

private:
    void Awake() override { home = GetNode().Position(); }
    void Update() override;

    Motion motion;
    Vec2 home;
};

/// Outlined golden figures and words.
TextStyle Lettering(float size, TextGradient gradient = GoldGradient);
inline constexpr TextGradient Ivory{Color::White, Rgb(0xfff1cf)};

Image& Glow(Node& parent, Color color, const Place& place);
/// Slowly turning.
Image& Rays(Node& parent, Color color, const Place& place);
/// Stars that fly out of the node's middle on `Play`.
Particles& Burst(Node& parent, Vec2 at = {});
/// Lights that rise through the whole of `parent`.
void Motes(Node& parent);

} // namespace Platform::Core::Glitter
