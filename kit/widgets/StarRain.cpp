#include "kit/widgets/StarRain.h"

#include "engine/drive/DriveCommand.h"
#include "engine/render/MeshBuilder.h"

namespace Kit {
namespace {

const DriveDetail starsInFlight{[](const Node& node, Json& about) {
    if (const auto* rain = node.Get<StarRain>()) about.Set("stars", int(rain->Stars().size()));
}};

} // namespace

StarRain::StarRain(RainOptions chosen) : options(std::move(chosen)) { starPool.reserve(options.starPoolSize); }

void StarRain::PlayStarRain() {
    StopStarRain();
    for (int count = Random::Range(options.prewarmCount.x, options.prewarmCount.y + 1); count > 0; --count)
        Spawn(Random::Range(0.08f, 1.2f));
    untilSpawn = 0;
}

void StarRain::StopStarRain() {
    untilSpawn.reset();
    starPool.clear();
}

void StarRain::Spawn(float progress) {
    const Vec2 size = GetNode().Size();
    const Vec2 area = size.x > 0 && size.y > 0 ? size : Vec2(800, 600);
    const float top = area.y / 2 + 30;
    const float bottom = -area.y / 2 - 40;
    const float x = Random::Range(-area.x / 2, area.x / 2);
    const float drift = Random::Range(-60.0f, 60.0f);
    const float fall = Random::Range(options.fallDuration.x, options.fallDuration.y);
    const float scale = Random::Range(0.4f, 1.1f);
    const float angle = Random::Range(0.0f, 360.0f);
    // A star that would already be past the bottom has no time left.
    if (progress >= 1) return;
    const float along = Clamp01(progress);
    const float alpha = options.disableEndFadeAndScale ? Random::Range(0.85f, 1.0f) : Clamp01(1.2f - along);
    starPool.push_back({.start = {x + along * drift, top + along * (bottom - top)},
                        .end = {x + drift, bottom},
                        .scale = scale,
                        .rotation = angle,
                        .spin = Random::Range(-180.0f, 180.0f),
                        .alpha = alpha,
                        .life = (1 - along) * fall,
                        .age = 0});
}

void StarRain::Update() {
    if (!untilSpawn) return;
    const float seconds = Clock::DeltaTime();
    for (Star& star : starPool) star.age += seconds;
    std::erase_if(starPool, [](const Star& star) { return star.age >= star.life; });
    *untilSpawn -= seconds;
    if (*untilSpawn > 0) return;
    for (int count = std::max(1, options.itemsPerSpawn); count > 0; --count) Spawn(0);
    untilSpawn = Random::Range(options.spawnInterval.x, options.spawnInterval.y);
}

void StarRain::Draw(MeshBuilder& mesh) {
    for (const Star& star : starPool) {
        const float progress = star.age / star.life;
        const float alpha = options.disableEndFadeAndScale ? star.alpha : star.alpha * (1 - progress * progress);
        mesh.AddSprite(options.sprite, star.Position(), Vec2(options.size * star.scale),
                       star.rotation + star.spin * progress, Color::White.WithAlpha(alpha));
    }
}

} // namespace Kit
