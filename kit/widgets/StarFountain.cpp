#include "kit/widgets/StarFountain.h"

#include "engine/drive/DriveCommand.h"
#include "engine/render/MeshBuilder.h"

namespace Kit {
namespace {

const DriveDetail starsInFlight{[](const Node& node, Json& about) {
    if (const auto* fountain = node.Get<StarFountain>()) about.Set("stars", int(fountain->Stars().size()));
}};

float OutQuad(float t) { return t * (2 - t); }

} // namespace

StarFountain::StarFountain(StarOptions chosen) : options(std::move(chosen)) { starPool.reserve(options.starPoolSize); }

void StarFountain::PlayStarBurst() {
    StopStarBurst();
    for (int count = Random::Range(25, 40); count > 0; --count) Spawn(Random::Range(0.1f, 0.85f));
    untilEmission = 0;
}

void StarFountain::StopStarBurst() {
    untilEmission.reset();
    starPool.clear();
}

void StarFountain::OnDisable() { StopStarBurst(); }

Vec2 StarFountain::EdgeToward(float degrees) const {
    const Vec2 size = GetNode().Size();
    const Vec2 half = (size.x > 0 && size.y > 0 ? size : Vec2(800, 600)) / 2.0f;
    const Vec2 direction = Rotated({1, 0}, degrees);
    return direction / std::max(std::abs(direction.x) / half.x, std::abs(direction.y) / half.y);
}

void StarFountain::Spawn(float progress) {
    const float life = Random::Range(1.4f, 2.2f);
    starPool.push_back({.start = Random::InsideUnitCircle() * 25.0f,
                        .end = EdgeToward(Random::Range(0.0f, 360.0f)),
                        .scale = Random::Range(0.3f, 1.2f),
                        .rotation = Random::Range(0.0f, 360.0f),
                        .spin = Random::Range(-90.0f, 90.0f),
                        .alpha = options.disableEndFadeAndScale ? Random::Range(0.9f, 1.0f) : 1,
                        .life = life,
                        .age = life * progress,
                        .firstAge = life * progress});
}

void StarFountain::Update() {
    if (!untilEmission) return;
    const float seconds = Clock::DeltaTime();
    for (Star& star : starPool) star.age += seconds;
    std::erase_if(starPool, [](const Star& star) { return star.age >= star.life; });
    *untilEmission -= seconds;
    if (*untilEmission > 0) return;
    for (int count = Random::Range(2, 4); count > 0; --count) Spawn(0);
    untilEmission = Random::Range(0.04f, 0.07f);
}

void StarFountain::Draw(MeshBuilder& mesh) {
    for (const Star& star : starPool) {
        const float progress = star.age / star.life;
        float scale = star.scale;
        float alpha = star.alpha;
        if (!options.disableEndFadeAndScale) {
            const float shrinksAt = Lerp(star.firstAge, star.life, 0.6f);
            scale *= Lerp(1.0f, 0.4f, OutQuad(Clamp01(InverseLerp(shrinksAt, star.life, star.age))));
            alpha = 1 - progress;
        }
        mesh.AddSprite(options.sprite, star.Position(), Vec2(options.size * scale),
                       star.rotation + star.spin * OutQuad(progress), Color::White.WithAlpha(alpha));
    }
}

} // namespace Kit
