/*
 * Simulates short-lived particles in the node's units and draws each as a sprite. `Play` resets
 * the emission and starts the burst; after that `LateUpdate` first makes up for the node's
 * movement and then calls `Step`, which ages and moves the living, drops the dead and emits what
 * the rate owes. `Draw` changes no particle: it works out frame, size, turn and colour from the
 * age and the values picked at birth.
 */
#include "engine/render/Particles.h"

#include "engine/base/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

float Pick(Spread spread) { return Lerp(spread.min, spread.max, Random::Value()); }

const Sprite& SoftDot() {
    static const Sprite dot = [] {
        constexpr int side = 64;
        Bitmap bitmap(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const float distance = glm::length((Vec2(x, y) + 0.5f) / float(side) * 2.0f - 1.0f);
                bitmap.Set(x, y, Color::White.WithAlpha(SmoothStep(1, 0, InverseLerp(0.15f, 1, distance))));
            }
        }
        return Sprite::FromBitmap(std::move(bitmap));
    }();
    return dot;
}

} // namespace

void Particles::OnEnable() {
    if (options.playOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    Clear();
}

void Particles::Play() {
    emitting = options.rate > 0;
    elapsed = owed = 0;
    Emit(options.burst);
    if (!options.prewarm) return;
    constexpr int steps = 60;
    // Runs through the longest lifetime in 60 steps. With a life of 2 and a duration of 1 the
    // emission ends halfway, which is why `emitting` and `elapsed` are set again below.
    for (int i = 0; i < steps; ++i) Step(options.life.max / steps);
    emitting = options.rate > 0;
    elapsed = 0;
}

void Particles::Emit(int count, Vec2 at) {
    // Comes before the new particles are added, or they would be shifted by a move made before
    // their birth.
    FollowNode();
    for (count = std::min(count, options.maxCount - Count()); count > 0; --count) {
        particles.push_back({
            .position = at + options.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
            .velocity = Rotated({1, 0}, Pick(options.direction)) * Pick(options.speed),
            .age = 0,
            .life = std::max(Pick(options.life), 1e-3f),
            .size = Pick(options.size),
            .rotation = Pick(options.rotation),
            .spin = Pick(options.spin),
            .tumble = Pick(options.tumble),
            .chance = Random::Value(),
            .color = options.colors.empty() ? Color::White : Random::Pick(options.colors),
        });
    }
}

void Particles::FollowNode() {
    if (!options.leaveBehind) return;
    const Vec2 world = GetNode().WorldPosition();
    // The node's old place, seen from its new one, is the shift that holds particles still: after
    // a move of 10 to the right it is -10. A node scaled to nothing may give no finite answer, and
    // is skipped.
    const Vec2 shift = GetNode().ToLocal(std::exchange(lastWorldPosition, world));
    if (!std::isfinite(shift.x + shift.y)) return;
    for (Particle& particle : particles) particle.position += shift;
}

void Particles::LateUpdate() {
    if (!IsPlaying()) return;
    FollowNode();
    Step(Clock::DeltaTime(options.timeBase));
    // Reached only if something was playing at the start of the frame, so a node that has not
    // played yet stays.
    if (options.destroyWhenDone && !IsPlaying()) GetNode().Destroy();
}

void Particles::Step(float seconds) {
    const float speedKept = std::exp(-options.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + options.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting) return;
    const float left = options.duration > 0 ? options.duration - elapsed : INFINITY;
    elapsed += seconds;
    emitting = seconds < left;
    // The last step counts only the time left. At a rate of 25 and 60 steps a second each adds
    // about 0.417, so the third reaches 1.25: one particle starts and 0.25 is carried over.
    owed += options.rate * std::min(seconds, left);
    const float due = std::floor(owed);
    owed -= due;
    // Limited while still a float, since a huge rate could exceed what an `int` holds.
    Emit(int(std::min(due, float(options.maxCount))));
}

void Particles::Draw(MeshBuilder& mesh) {
    if (options.blend == Blend::Additive) mesh.SetBlend(Blend::Additive);
    const int spriteCount = int(options.sprites.size());
    for (const Particle& particle : particles) {
        const int frame = int(particle.chance * float(spriteCount) + particle.age * options.framesPerSecond);
        const Sprite& sprite = spriteCount ? options.sprites[Wrap(frame, spriteCount)] : SoftDot();
        if (!sprite) continue;
        const float t = particle.age / particle.life;
        // Scales by width and keeps the proportions: a 64 by 32 sprite at size 32 is drawn 32 by
        // 16.
        Vec2 size = sprite.Size() * (particle.size * Lerp(1.0f, options.endScale, t) / sprite.Size().x);
        if (particle.tumble != 0)
            size.x *= std::cos(glm::radians(particle.chance * 360 + particle.tumble * particle.age));
        Color color = particle.color * Lerp(Color::White, options.endTint, t);
        if (t < options.fadeIn) color.a *= t / options.fadeIn;
        // A share of 0 never divides: `t` is not below 0, and `Step` has removed particles whose
        // `t` reached 1.
        if (1 - t < options.fadeOut) color.a *= (1 - t) / options.fadeOut;
        mesh.AddSprite(sprite, particle.position, size, particle.rotation + particle.spin * particle.age, color);
    }
}

} // namespace Engine
