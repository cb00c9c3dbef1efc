#pragma once

#include "kit/widgets/GenericObjectPool.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit {

/// One piece's flight: up by `riseY` over `upDuration`, then down over `downDuration`, drifting `driftX` aside the
/// whole time. A `CoinThrow` may change any of it.
struct CoinFlight {
    float upDuration = 0;
    float downDuration = 0;
    float riseY = 0;
    float driftX = 0;
    /// Where it starts, in the fountain's node.
    Vec2 from = {};
    /// At scale 1 it has the size of `coinSize`.
    float scale = 1;
    /// 1 or -1: the way it drifts. Drawn for each piece, or alternating within a batch with `alternateSides`.
    float side = 1;
};

/// Fills in the rise and the drift of a flight whose durations and side are drawn.
using CoinThrow = std::function<void(CoinFlight&)>;
/// In a fan of `angleSpread` degrees about `launchAngle`, where 90 is straight up. Ranges are (least, most).
CoinThrow ThrowByAngle(float launchAngle = 90, float angleSpread = 80, Vec2 launchPowerRange = {100, 150});
/// Up by a height of `riseRange` and aside by one of `driftXRange`, to the flight's side.
CoinThrow ThrowByRanges(Vec2 riseRange = {100, 150}, Vec2 driftXRange = {60, 180});

/// What a fountain throws and how. Ranges are (least, most); counts include both ends.
struct TossOptions {
    /// Where every throw starts unless `spawnPoints` gives places.
    Vec2 spawnOrigin = {};
    CoinThrow aim = ThrowByAngle();
    /// The sequence that turns every piece, unless `variants` gives some.
    std::string flip = "coin-flip";
    /// The flip steps its frames one at a time (`ImageAnimation::Stepped`); otherwise it follows the clock.
    bool flipsBySteps = false;
    /// Each piece takes one of these by chance, looping its frames; one of a single picture stands still.
    std::vector<Frames> variants;
    std::string pieceName = "Coin";
    SpriteOrName sprite = "fx/coin";
    float coinSize = 84;
    int InitialCount = 24;
    /// The places that a batch throws from, asked for each batch; none gives `spawnOrigin`.
    std::function<std::vector<Vec2>()> spawnPoints;
    /// No two pieces of a batch from one place: a batch is at most as large as there are places.
    bool distinctPoints = false;
    std::pair<int, int> coinsPerBatch{12, 12};
    float batchInterval = 0.35f;
    /// The pieces of a batch drift left and right by turns, from a side drawn for the batch.
    bool alternateSides = false;
    Vec2 upDurationRange{0.45f, 0.7f};
    Vec2 downDurationRange{0.5f, 0.8f};
    Ease upEase = Ease::OutQuad;
    Ease downEase = Ease::InQuad;
    Ease driftEase = Ease::Linear;
    /// Where a piece falls to; without it, `fallDistance` under where it started.
    std::optional<float> fallToY = -800;
    float fallDistance = 0;
    /// The turn that a piece starts at, in degrees.
    Vec2 rotationRange{0, 360};
    Vec2 scaleRange{1, 1};
    /// A piece starts at this part of its scale, reaches the whole at the top, and shrinks to `scaleToFactor` of it as
    /// it falls.
    float scaleFromFactor = 1, scaleToFactor = 1;
    /// At most the rise.
    float coinFadeInDuration = 0.15f;
    Ease fadeInEase = Ease::OutQuad;
    /// Over the last seconds of the fall, at most the whole fall; 0 keeps it whole to its end.
    float coinFadeOutDuration = 0;
    Ease fadeOutEase = Ease::InQuad;
    /// Above 0, the whole fountain fades in as it starts; and out as it stops, taking its pieces back after.
    float fadeInDuration = 0, fadeOutDuration = 0;
};

/// One piece in flight. Being switched off ends its flight.
class TossedPiece : public Component {
public:
    explicit TossedPiece(Image& face) : face(face) {}

    Tween Launch(const CoinFlight& flight, const TossOptions& options);
    Tween FadeOut(float duration);

private:
    void OnDisable() override;

    Ref<Image> face;
    Tween flightSequence, fadeTween;
};

/// Tosses batches of pictures from its node, one at once and then one every `batchInterval`, for as long as it runs:
/// each rises, turns and falls on a flight of its own. Its pieces are pooled nodes. (A `StarStream` is the other kind
/// of fountain: stars that fly straight out, drawn into one mesh.)
class TossFountain : public Component {
public:
    static TossFountain& Build(Node& parent, std::string name, TossOptions options);
    TossFountain(Node& holder, TossOptions options);

    void StartFountain();
    /// No more batches. The pieces in the air finish their flight, or, with `fadeOutDuration`, the fountain fades and
    /// takes them back.
    void StopFountain();
    void FadeOutAllActive(float duration);
    /// Every piece back at once, and a fading fountain unseen.
    void ClearAll();
    bool IsRunning() const { return loop.IsPending(); }

private:
    void OnDisable() override;
    void SpawnBatch();
    CanvasGroup* Group() const;

    TossOptions options;
    GenericObjectPool<TossedPiece> pieces;
    Timer loop;
    Tween fadeTween;
};

} // namespace Kit
