/*
 * Builds two coin fountains by filling in the settings of the shared TossFountain, which does the
 * throwing itself. What depends on the screen is left to callbacks: aim sets a flight's rise and
 * drift, and spawnPoints gives the places to throw from. Where they ask the layout, they do so
 * when they run and not when the fountain is built, so a turned screen takes effect on later calls
 * without a rebuild.
 */
#include "Fountains.h"

namespace Platform::Games::SL_SV {
namespace {

// A range whose upper end lies below its lower one shrinks to the lower end instead of being drawn
// backwards: {5, 3} is drawn as 5 to 5.
float Within(Vec2 range) { return Random::Range(range.x, std::max(range.y, range.x)); }

} // namespace

TossFountain& CoinShower(Node& parent, OCController& layout, float fadeIn, float fadeOut) {
    std::vector<Vec2> points, portraitPoints;
    // Both rows are centred on 0: landscape x runs from -660 to 660 in steps of 220, portrait x
    // from -360 to 360 in steps of 240.
    for (int index = 0; index < 7; ++index) points.push_back({-660 + 220.0f * float(index), -380});
    for (int index = 0; index < 4; ++index) portraitPoints.push_back({-360 + 240.0f * float(index), -420});
    std::vector<Frames> variants;
    for (const char* colour : {"gold", "blue", "red"})
        variants.push_back(Frames::Named(fmt::format("coin-spin/{}", colour)));
    // The callbacks outlive this function, so they copy both point lists; a reference to these
    // locals would dangle.
    TossFountain& fountain =
        TossFountain::Build(parent, "CoinShower",
                            {.aim =
                                 [layout = Ref(layout)](CoinFlight& flight) {
                                     flight.riseY = Within(layout->IsPortrait() ? Vec2(700, 1200) : Vec2(400, 700));
                                     // The draw is a distance alone; side then gives it a
                                     // direction.
                                     flight.driftX = Within({50, 200}) * flight.side;
                                 },
                             .flip = "",
                             .variants = std::move(variants),
                             .sprite = "coin/13",
                             .coinSize = 110,
                             .spawnPoints = [layout = Ref(layout), points,
                                             portraitPoints] { return layout->IsPortrait() ? portraitPoints : points; },
                             .distinctPoints = true,
                             .coinsPerBatch = {2, 4},
                             .batchInterval = 0.2f,
                             .fallToY = std::nullopt,
                             .fallDistance = 500,
                             .rotationRange = {0, 0},
                             .scaleRange = {0.7f, 1.2f},
                             .scaleFromFactor = 0.6f,
                             .scaleToFactor = 0.6f,
                             .coinFadeInDuration = 0.25f,
                             .coinFadeOutDuration = 0.4f,
                             .fadeInDuration = fadeIn,
                             .fadeOutDuration = fadeOut});
    // Puts the fountain first among the parent's children, ahead of those added before it.
    fountain.GetNode().SetSiblingIndex(0);
    return fountain;
}

TossFountain& DiamondShower(Node& parent, OCController& layout) {
    return TossFountain::Build(parent, "Diamonds",
                               {.aim =
                                    [layout = Ref(layout)](CoinFlight& flight) {
                                        // One draw is halved for both ways, so rise and fall take
                                        // equally long: a draw of 1.0 gives 0.5 up and 0.5 down.
                                        flight.upDuration = flight.downDuration = Within({0.8f, 1.2f}) / 2;
                                        flight.riseY = Within({180, 420});
                                        flight.driftX = Within(layout->IsPortrait() ? Vec2(150, 380) : Vec2(250, 650)) *
                                                        flight.side;
                                    },
                                .flip = "",
                                .variants = {Frames{.textureArray = {Assets::GetSprite("diamond")}}},
                                .pieceName = "Diamond",
                                .sprite = "diamond",
                                .coinSize = 120,
                                .InitialCount = 16,
                                .spawnPoints = [] { return std::vector<Vec2>{{-220, -40}, {0, -60}, {220, -40}}; },
                                .coinsPerBatch = {2, 3},
                                .batchInterval = 0.25f,
                                .alternateSides = true,
                                .fallToY = std::nullopt,
                                .rotationRange = {0, 0},
                                .scaleRange = {0.6f, 1},
                                .coinFadeInDuration = 0,
                                .coinFadeOutDuration = 0.3f,
                                .fadeInDuration = 0.25f,
                                .fadeOutDuration = 0.35f});
}

} // namespace Platform::Games::SL_SV
