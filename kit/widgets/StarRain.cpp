/*
 * Drops stars from above the node to below it, each in a picture drawn by weight. `Spawn` makes
 * both the prewarmed stars and the later ones; a prewarmed star gets a shortened path and life
 * instead of a head start in age. The pictures handed to the base keep the order of `looks`, so
 * the index from `PickLook` fits both lists.
 */
#include "kit/widgets/StarRain.h"

namespace Kit {

namespace {

std::vector<SpriteOrName> PicturesOf(const RainOptions& options) {
    // The single picture has index 0, which is what `PickLook` gives without looks.
    if (options.looks.empty()) return {options.sprite};
    std::vector<SpriteOrName> pictures;
    for (const RainLook& look : options.looks) pictures.push_back(look.sprite);
    return pictures;
}

} // namespace

// Takes weights off a random draw until it is used up. With weights 3, 0, 1 and a draw of 3.5, the
// first leaves 0.5, the second is skipped and the third brings it to -0.5, so index 2 is chosen.
int PickLook(std::span<const RainLook> looks) {
    if (looks.size() < 2) return 0;
    float total = 0;
    for (const RainLook& look : looks) total += std::max(look.weight, 0.0f);
    if (total <= 0) return Random::Range(0, int(looks.size()));
    float left = Random::Range(0.0f, total);
    for (std::size_t index = 0; index < looks.size(); ++index) {
        const float weight = std::max(looks[index].weight, 0.0f);
        // A look of no weight is never chosen, even where the draw lands on its edge.
        if (weight > 0 && (left -= weight) <= 0) return int(index);
    }
    // Rounding in the subtractions can leave a trace of the draw after the last weight; the last
    // look that has a weight then takes it.
    for (std::size_t index = looks.size(); index-- > 0;)
        if (looks[index].weight > 0) return int(index);
    return 0;
}

StarRain::StarRain(RainOptions chosen)
    : StarStream(PicturesOf(chosen), chosen.size, chosen.starPoolSize), options(std::move(chosen)) {}

void StarRain::Prewarm() {
    // A progress of 1 or more places nothing, so fewer stars than the count may appear.
    for (int count = Random::Range(options.prewarmCount.x, options.prewarmCount.y + 1); count > 0; --count)
        Spawn(Random::Range(0.08f, 1.2f));
}

float StarRain::SpawnNext() {
    for (int count = std::max(1, options.itemsPerSpawn); count > 0; --count) Spawn(0);
    return Random::Range(options.spawnInterval.x, options.spawnInterval.y);
}

// In an area 600 high the path runs from 330 to -340. A progress of 0.5 starts the star at 330 -
// 335 = -5 with half the fall time, so it falls as fast as one from the top.
void StarRain::Spawn(float progress) {
    const Vec2 area = Area();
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
    // A star placed up to 0.2 of the way down is opaque; one at 0.5 starts at 0.7, as if it had
    // already faded.
    const float alpha = options.disableEndFadeAndScale ? Random::Range(0.85f, 1.0f) : Clamp01(1.2f - along);
    starPool.push_back({.start = {x + along * drift, top + along * (bottom - top)},
                        .end = {x + drift, bottom},
                        .scale = scale,
                        .rotation = angle,
                        .spin = Random::Range(-180.0f, 180.0f),
                        .alpha = alpha,
                        .life = (1 - along) * fall,
                        .age = 0,
                        .picture = PickLook(options.looks)});
}

// Progress counts from where the star was placed, as its age starts at 0. The fade is slow at
// first: half-way it still has 1 - 0.25 = 0.75 of its alpha.
StarStream::Look StarRain::LookOf(const Star& star, float progress) const {
    return {.scale = star.scale,
            .rotation = star.rotation + star.spin * progress,
            .alpha = options.disableEndFadeAndScale ? star.alpha : star.alpha * (1 - progress * progress)};
}

} // namespace Kit
