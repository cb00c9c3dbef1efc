#include "Fountains.h"

namespace Platform::Games::SL_SV {
namespace {

float Draw(FloatRange range) { return Random::Range(range.first, std::max(range.second, range.first)); }

int Count(IntRange range) {
    const int least = std::max(range.first, 1);
    return Random::Range(least, std::max(range.second, least) + 1);
}

} // namespace

// The pieces

CoinTossItem::CoinTossItem(Image& image) : image(image), imageAnimation(ImageAnimation::On(image)) {}

void CoinTossItem::Toss(const Frames& frames, const TossConfig& config, std::function<void()> onFinished) {
    Node& node = GetNode();
    flight.Kill();
    Tweens::Kill(node);
    onDone = std::move(onFinished);
    node.SetScale(config.scale * config.scaleFrom);
    image->SetAlpha(config.fadeInDuration > 0 ? 0 : 1);
    imageAnimation->PlaySequence(frames, true);
    const Vec2 start = node.Position();
    const float up = config.upDuration, down = config.downDuration;
    flight = Tweens::Sequence(node)
                 .Insert(0, Tweens::MoveY(node, start.y + config.rise, up).SetEase(Ease::OutQuad))
                 .Insert(up, Tweens::MoveY(node, start.y - config.fallDistance, down).SetEase(Ease::InQuad))
                 .Insert(0, Tweens::MoveX(node, start.x + config.driftX, up + down).SetEase(Ease::Linear))
                 .Insert(0, Tweens::Scale(node, config.scale, up).SetEase(Ease::OutQuad))
                 .Insert(up, Tweens::Scale(node, config.scale * config.scaleTo, down).SetEase(Ease::InQuad));
    if (config.fadeInDuration > 0)
        flight.Insert(0, Tweens::Fade(*image, 1, std::min(config.fadeInDuration, up)).SetEase(Ease::OutQuad));
    if (config.fadeOutDuration > 0) {
        const float fade = std::min(config.fadeOutDuration, down);
        flight.Insert(up + down - fade, Tweens::Fade(*image, 0, fade).SetEase(Ease::InQuad));
    }
    flight.OnComplete([this] {
        flight = {};
        imageAnimation->StopAnimation();
        if (auto done = std::exchange(onDone, nullptr)) done();
    });
}

void CoinTossItem::Cancel() {
    flight.Kill();
    flight = {};
    onDone = nullptr;
    Tweens::Kill(GetNode());
    imageAnimation->StopAnimation();
}

void DiamondItem::Fly(const Sprite& sprite, const FlightConfig& config, std::function<void()> onFinished) {
    Node& node = GetNode();
    flight.Kill();
    Tweens::Kill(node);
    onDone = std::move(onFinished);
    image->SetSprite(sprite);
    node.SetScale(config.scale);
    image->SetAlpha(1);
    const Vec2 start = node.Position();
    const float half = config.duration / 2;
    flight = Tweens::Sequence(node)
                 .Insert(0, Tweens::MoveY(node, start.y + config.arcHeight, half).SetEase(Ease::OutQuad))
                 .Insert(half, Tweens::MoveY(node, start.y, half).SetEase(Ease::InQuad))
                 .Insert(0, Tweens::MoveX(node, start.x + config.offsetX, config.duration).SetEase(Ease::Linear));
    if (config.fadeOutDuration > 0) {
        const float fade = std::min(config.fadeOutDuration, config.duration);
        flight.Insert(config.duration - fade, Tweens::Fade(*image, 0, fade).SetEase(Ease::InQuad));
    }
    flight.OnComplete([this] {
        flight = {};
        if (auto done = std::exchange(onDone, nullptr)) done();
    });
}

void DiamondItem::Cancel() {
    flight.Kill();
    flight = {};
    onDone = nullptr;
    Tweens::Kill(GetNode());
}

// The coin fountain

CoinTossFountain::CoinTossFountain(Node& node, OCController& layout, int initialCount)
    : node(node), layout(layout), pool(node, [](Node& parent) -> CoinTossItem& {
          Image& coin = Picture(parent, "Coin", {.size = {110, 110}, .sprite = "coin/13"});
          return coin.GetNode().Add<CoinTossItem>(coin);
      }) {
    pool.InitializePool(initialCount);
    node.Add<CanvasGroup>().alpha = 0;
}

const std::vector<Vec2>& CoinTossFountain::ActivePoints() const {
    if (layout->IsPortrait() && !spawnPointsPortraitOverride.empty()) return spawnPointsPortraitOverride;
    return spawnPoints.empty() ? spawnPointsPortraitOverride : spawnPoints;
}

void CoinTossFountain::Play() {
    if (spawnLoop) return;
    if (std::ranges::none_of(variants, [](const CoinVariant& variant) { return !variant.frames.IsEmpty(); })) {
        Log::Error("[CoinTossFountain] No variant has any frames, so there is nothing to throw. Populate the variants "
                   "list on this component.");
        return;
    }
    fadeTween.Kill();
    node->SetActive(true);
    fadeTween = Tweens::Fade(*node, 1, fadeInDuration).SetEase(Ease::OutQuad);
    spawnLoop = StartRoutine(SpawnLoop());
}

Routine CoinTossFountain::SpawnLoop() {
    while (true) {
        SpawnBatch();
        co_await Wait(batchInterval);
    }
}

void CoinTossFountain::SpawnBatch() {
    std::vector<Vec2> points = ActivePoints();
    if (points.empty()) {
        Log::Error("[CoinTossFountain] No spawn points for the current orientation. Populate the spawnPoints list on "
                   "this component.");
        return;
    }
    // Never two coins of a batch from one point.
    Random::Shuffle(points);
    const int count = std::min(Count(coinsPerBatch), int(points.size()));
    for (int index = 0; index < count; ++index) LaunchCoin(points[std::size_t(index)]);
}

void CoinTossFountain::LaunchCoin(Vec2 at) {
    const CoinVariant* variant = nullptr;
    for (std::size_t tries = 0; tries < 2 * variants.size() && !variant; ++tries)
        if (const CoinVariant& pick = Random::Pick(variants); !pick.frames.IsEmpty()) variant = &pick;
    if (!variant) return;
    CoinTossItem& item = pool.GetFromPool();
    item.GetNode().SetPosition(at);
    const bool portrait = layout->IsPortrait() && (riseRangePortrait.first > 0 || riseRangePortrait.second > 0);
    CoinTossItem::TossConfig config{.rise = Draw(portrait ? riseRangePortrait : riseRangeLandscape)};
    const float drift = Draw(driftXRange);
    config.driftX = Random::Value() < 0.5f ? -drift : drift;
    config.upDuration = Draw(upDurationRange);
    config.downDuration = Draw(downDurationRange);
    config.scale = Draw(scaleRange);
    config.fallDistance = fallDistance;
    config.scaleFrom = scaleFromFactor;
    config.scaleTo = scaleToFactor;
    config.fadeInDuration = coinFadeInDuration;
    config.fadeOutDuration = coinFadeOutDuration;
    item.Toss(variant->frames, config, [this, item = Ref(item)] { pool.ReturnToPool(*item); });
}

void CoinTossFountain::RecycleAll() {
    const std::vector<Ref<CoinTossItem>> flying = pool.InUse();
    for (auto item = flying.rbegin(); item != flying.rend(); ++item) (*item)->Cancel();
    pool.ReturnAllItemsToPool();
}

void CoinTossFountain::Stop() {
    spawnLoop.Stop();
    fadeTween.Kill();
    // What is in the air goes on while the fountain fades.
    fadeTween = Tweens::Fade(*node, 0, fadeOutDuration).SetEase(Ease::InQuad).OnComplete([this] { RecycleAll(); });
}

void CoinTossFountain::StopImmediate() {
    spawnLoop.Stop();
    fadeTween.Kill();
    node->Require<CanvasGroup>().alpha = 0;
    RecycleAll();
}

// The diamond fountain

DiamondFountain::DiamondFountain(Node& node, OCController& layout, int initialCount)
    : node(node), layout(layout), pool(node, [](Node& parent) -> DiamondItem& {
          Image& diamond = Picture(parent, "Diamond", {.size = {120, 120}});
          return diamond.GetNode().Add<DiamondItem>(diamond);
      }) {
    pool.InitializePool(initialCount);
    node.Add<CanvasGroup>().alpha = 0;
}

const std::vector<Vec2>& DiamondFountain::ActivePoints() const {
    if (layout->IsPortrait() && !spawnPointsPortraitOverride.empty()) return spawnPointsPortraitOverride;
    return spawnPoints.empty() ? spawnPointsPortraitOverride : spawnPoints;
}

void DiamondFountain::Play() {
    if (spawnLoop) return;
    if (sprites.empty()) {
        Log::Error(
            "[DiamondFountain] No sprite is assigned, so there is nothing to throw. Populate the sprites list on "
            "this component.");
        return;
    }
    if (ActivePoints().empty()) {
        Log::Error("[DiamondFountain] No spawn points for the current orientation, so the burst has no origin. "
                   "Populate the spawnPoints list on this component.");
        return;
    }
    fadeTween.Kill();
    node->SetActive(true);
    fadeTween = Tweens::Fade(*node, 1, fadeInDuration).SetEase(Ease::OutQuad);
    spawnLoop = StartRoutine(SpawnLoop());
}

Routine DiamondFountain::SpawnLoop() {
    while (true) {
        SpawnBatch();
        co_await Wait(batchInterval);
    }
}

void DiamondFountain::SpawnBatch() {
    const std::vector<Vec2>& points = ActivePoints();
    if (points.empty()) return;
    // The diamonds of a batch fly alternately left and right.
    float sign = Random::Value() < 0.5f ? 1 : -1;
    for (int index = Count(perBatch); index > 0; --index, sign = -sign) LaunchDiamond(Random::Pick(points), sign);
}

void DiamondFountain::LaunchDiamond(Vec2 at, float signX) {
    const Sprite& sprite = Random::Pick(sprites);
    DiamondItem& item = pool.GetFromPool();
    item.GetNode().SetPosition(at);
    const bool portrait = layout->IsPortrait() && (offsetXRangePortrait.first > 0 || offsetXRangePortrait.second > 0);
    const DiamondItem::FlightConfig config{.offsetX =
                                               Draw(portrait ? offsetXRangePortrait : offsetXRangeLandscape) * signX,
                                           .arcHeight = Draw(arcHeightRange),
                                           .duration = Draw(durationRange),
                                           .scale = Draw(scaleRange),
                                           .fadeOutDuration = diamondFadeOutDuration};
    item.Fly(sprite, config, [this, item = Ref(item)] { pool.ReturnToPool(*item); });
}

void DiamondFountain::RecycleAll() {
    const std::vector<Ref<DiamondItem>> flying = pool.InUse();
    for (auto item = flying.rbegin(); item != flying.rend(); ++item) (*item)->Cancel();
    pool.ReturnAllItemsToPool();
}

void DiamondFountain::Stop() {
    spawnLoop.Stop();
    fadeTween.Kill();
    fadeTween = Tweens::Fade(*node, 0, fadeOutDuration).SetEase(Ease::InQuad).OnComplete([this] { RecycleAll(); });
}

void DiamondFountain::StopImmediate() {
    spawnLoop.Stop();
    fadeTween.Kill();
    node->Require<CanvasGroup>().alpha = 0;
    RecycleAll();
}

} // namespace Platform::Games::SL_SV
