#pragma once

#include "engine/base/Clock.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace Engine {

/// One value, or a range that each particle draws its own from.
struct Spread {
    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}

    float min, max;
};

/// Lengths are in the node's units, times in seconds, angles in degrees.
struct ParticleOptions {
    /// Each particle takes one at random. With none it is a soft dot.
    std::vector<Sprite> sprites = {};
    /// Above 0, each particle runs through the sprites as the frames of a loop.
    float framesPerSecond = 0;
    /// How many start at once on `Play`, and then in each second.
    int burst = 0;
    float rate = 0;
    /// How long the rate goes on; 0 is until `Stop`.
    float duration = 0;
    Spread life = 1;
    /// The box around the pivot in which they start.
    Vec2 area{0, 0};
    Spread direction{0, 360};
    Spread speed{100, 300};
    Vec2 gravity{0, 0};
    /// How quickly they slow down: 1 leaves about a third of the speed after a second.
    float drag = 0;
    /// The width at birth, and the factor that it has reached at death.
    Spread size = 32;
    float endScale = 1;
    Spread rotation = 0;
    Spread spin = 0;
    /// Turns over about its own axis, in degrees a second, as coins and confetti do.
    Spread tumble = 0;
    /// Each particle takes one at random; it is multiplied toward `endTint` over its life.
    std::vector<Color> colors = {};
    Color endTint = Color::White;
    /// Shares of the life.
    float fadeIn = 0;
    float fadeOut = 0.3f;
    Blend blend = Blend::Normal;
    /// Particles stay where they are when the node moves.
    bool leaveBehind = false;
    /// Starts as if it had been running for a lifetime.
    bool prewarm = false;
    bool playOnEnable = true;
    /// Destroys the node once the last particle has gone.
    bool destroyWhenDone = false;
    int maxCount = 500;
    TimeBase timeBase = TimeBase::Game;
};

/// Sparks, coins and confetti: many short-lived pictures that are no nodes. Deactivating the node clears them.
class Particles : public Graphic {
public:
    static constexpr bool copyable = true;

    explicit Particles(ParticleOptions options = {}) : options(std::move(options)) {}

    void Play();
    /// Stops emitting; the particles live on.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    /// Starts some more, around a point in the node's units.
    void Emit(int count, Vec2 at = {0, 0});
    /// Whether it emits, or any particle is alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int Count() const { return int(particles.size()); }

    void Draw(MeshBuilder& mesh) override;

    ParticleOptions options;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, rotation, spin, tumble;
        /// In 0..1: picks the sprite and the phase of the tumble.
        float chance;
        Color color;
    };

    void Step(float seconds);
    void FollowNode();

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    /// The fraction of a particle that the rate still owes.
    float owed = 0;
    Vec2 lastWorldPosition{0, 0};
};

} // namespace Engine
