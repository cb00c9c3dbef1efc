/*
 * Launches stars from near the centre of the node to random points on its edge, and works out how
 * each turns, shrinks and fades. `Spawn` draws all random properties once, so the look at a moment
 * follows from the star, its progress and the options alone. `Prewarm` places the first stars
 * part-way along and `SpawnNext` launches the later ones from the start, while the base class
 * ages, removes and draws them. A drive detail reports turns and sizes through the same functions
 * that drawing uses.
 */
#include "kit/widgets/StarFountain.h"

#include "engine/drive/DriveCommand.h"

namespace Kit {
namespace {

float OutQuad(float t) { return t * (2 - t); }

/// For each star that set out from the middle: how far along its way it is and the share of its turn made (for one
/// that turns), and the share of its size that it keeps.
const DriveDetail turnsOnTheWay{[](const Node& node, Json& about) {
    const auto* fountain = node.Get<StarFountain>();
    if (!fountain) return;
    Json turns = Json::Array(), sizes = Json::Array();
    for (const StarStream::Star& star : fountain->Stars())
        if (star.firstAge <= 0 && star.life > 0) {
            // The turn is divided by the spin below, so stars that spin by a degree or less are
            // left out of the turns but still counted in the sizes.
            const float progress = star.age / star.life;
            if (std::abs(star.spin) > 1)
                turns.Push(Json::Array({progress, fountain->TurnAt(star, progress) / star.spin}));
            sizes.Push(Json::Array({progress, fountain->SizeShareAt(star, progress)}));
        }
    about.Set("turns", std::move(turns));
    about.Set("sizes", std::move(sizes));
}};

} // namespace

// The base is built before `options`, so it reads `chosen` while it is still whole; the move comes
// after.
StarFountain::StarFountain(StarOptions chosen)
    : StarStream({chosen.sprite}, chosen.size, chosen.starPoolSize), options(std::move(chosen)) {}

// Progress starts at 0.1 rather than 0, which gives each of these stars a `firstAge` above 0, the
// sign that it was put part-way along.
void StarFountain::Prewarm() {
    for (int count = Random::Range(25, 40); count > 0; --count) Spawn(Random::Range(0.1f, 0.85f));
}

float StarFountain::SpawnNext() {
    for (int count = Random::Range(2, 4); count > 0; --count) Spawn(0);
    return Random::Range(0.04f, 0.07f);
}

// Stretches a unit direction until it meets the nearer side. In an 800 by 600 area, 45 degrees
// gives 0.707 / 400 and 0.707 / 300; dividing by the larger ends at (300, 300), on the top or
// bottom side. `Area` gives no side of 0, so the divisions hold.
Vec2 StarFountain::EdgeToward(float degrees) const {
    const Vec2 half = Area() / 2.0f;
    const Vec2 direction = Rotated({1, 0}, degrees);
    return direction / std::max(std::abs(direction.x) / half.x, std::abs(direction.y) / half.y);
}

void StarFountain::Spawn(float progress) {
    const float life = Random::Range(1.4f, 2.2f);
    const float spin = Random::Range(-90.0f, 90.0f);
    // `age` and `firstAge` begin equal, and only `age` grows afterwards: a life of 2 placed at
    // 0.25 starts both at 0.5.
    starPool.push_back({.start = Random::InsideUnitCircle() * 25.0f,
                        .end = EdgeToward(Random::Range(0.0f, 360.0f)),
                        .scale = Random::Range(0.3f, 1.2f),
                        .rotation = Random::Range(0.0f, 360.0f),
                        .spin = spin,
                        .alpha = options.disableEndFadeAndScale ? Random::Range(0.9f, 1.0f) : 1,
                        .life = life,
                        .age = life * progress,
                        .firstAge = life * progress,
                        .restSpin = progress > 0 ? Random::Range(-90.0f, 90.0f) : 0});
}

// A placed star has a fixed part and an eased part. With `spin` 60, `restSpin` -40, life 2 and
// `firstAge` 0.5 it starts at 60 * 0.25 = 15 and ends at 15 - 0.75 * 40 = -15.
float StarFountain::TurnOf(const Star& star, float progress, Ease turn) {
    if (star.firstAge <= 0 || star.life <= 0) return star.spin * Eased(turn, Clamp01(progress));
    const float placed = Clamp01(star.firstAge / star.life);
    const float rest = Clamp01(InverseLerp(placed, 1.0f, progress));
    return star.spin * placed + (1 - placed) * star.restSpin * Eased(turn, rest);
}

float StarFountain::SizeShareAt(const Star& star, float progress) const {
    if (options.disableEndFadeAndScale || star.life <= 0) return 1;
    // A star from the start shrinks from 0.6 on. One placed at 0.25 shrinks from 0.7; at 0.85 it
    // is half-way through that, eased to 0.75, and keeps 1 - 0.6 * 0.75 = 0.55.
    const float shrinksAt = Lerp(star.firstAge / star.life, 1.0f, 0.6f);
    return Lerp(1.0f, 0.4f, OutQuad(Clamp01(InverseLerp(shrinksAt, 1.0f, progress))));
}

StarStream::Look StarFountain::LookOf(const Star& star, float progress) const {
    Look look{.scale = star.scale * SizeShareAt(star, progress),
              .rotation = star.rotation + TurnAt(star, progress),
              .alpha = star.alpha};
    // The fade runs over the whole path, so a star placed at 0.5 first appears at half alpha.
    if (!options.disableEndFadeAndScale) look.alpha = 1 - progress;
    return look;
}

} // namespace Kit
