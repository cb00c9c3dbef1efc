#include "kit/slot_manager/CoinFountain.h"

namespace Kit::Managed {
namespace {

const auto info = Reflect<CoinFountainPool>("Kit.Managed", "CoinFountainPool")
                      .Method("StartFountain", &CoinFountainPool::StartFountain)
                      .Method("StopFountain", &CoinFountainPool::StopFountain)
                      .Method("FadeOutAllActive", &CoinFountainPool::FadeOutAllActive)
                      .Method("ClearAll", &CoinFountainPool::ClearAll);

float Within(Vec2 range) { return Random::Range(range.x, range.y); }

CoinFountainItem& BuildCoin(Node& parent, const FountainOptions& options) {
    Node& coin = Picture(parent, "Coin", {.size = Vec2(options.coinSize), .sprite = "fx/coin"}).GetNode();
    coin.Add<ImageAnimation>().SetSequence(options.flip);
    return coin.Add<CoinFountainItem>();
}

} // namespace

CoinThrow ThrowByAngle(float launchAngle, float angleSpread, Vec2 launchPowerRange) {
    return [=](CoinFlight& flight) {
        const float angle = glm::radians(launchAngle + 0.5f * Random::Range(-angleSpread, angleSpread));
        const float power = Within(launchPowerRange);
        flight.riseY = power * std::sin(angle);
        flight.driftX = (flight.upDuration + flight.downDuration) * power * std::cos(angle) / flight.upDuration;
    };
}

CoinThrow ThrowByRanges(Vec2 riseRange, Vec2 driftXRange) {
    return [=](CoinFlight& flight) {
        flight.riseY = Within(riseRange);
        flight.driftX = Within(driftXRange) * (Random::Value() < 0.5f ? -1 : 1);
    };
}

Tween CoinFountainItem::Launch(const CoinFlight& flight, const FountainOptions& options) {
    Node& coin = GetNode();
    Image& face = coin.Require<Image>();
    const Vec2 start = options.spawnOrigin;
    coin.SetPosition(start);
    coin.SetRotation(Random::Range(0.0f, 360.0f));
    face.SetAlpha(0);
    coin.Require<ImageAnimation>().StartAnimation();
    const float airTime = flight.upDuration + flight.downDuration;
    flightSequence = Tweens::Sequence(this)
                         .Append(Tweens::MoveY(coin, start.y + flight.riseY, flight.upDuration).SetEase(options.upEase))
                         .Append(Tweens::MoveY(coin, options.fallToY, flight.downDuration).SetEase(options.downEase))
                         .Insert(0, Tweens::Fade(face, 1, options.coinFadeInDuration))
                         .Insert(0, Tweens::MoveX(coin, start.x + flight.driftX, airTime).SetEase(Ease::Linear));
    return flightSequence;
}

Tween CoinFountainItem::FadeOut(float duration) {
    fadeTween.Kill();
    fadeTween = Tweens::Fade(GetNode().Require<Image>(), 0, duration);
    return fadeTween;
}

void CoinFountainItem::OnDisable() {
    flightSequence.Kill();
    fadeTween.Kill();
}

CoinFountainPool& CoinFountainPool::Build(Node& parent, std::string name, FountainOptions options) {
    Node& holder = parent.AddChild(std::move(name));
    return holder.Add<CoinFountainPool>(holder, std::move(options));
}

CoinFountainPool::CoinFountainPool(Node& holder, FountainOptions chosen)
    : options(std::move(chosen)),
      coins(holder, [this](Node& parent) -> CoinFountainItem& { return BuildCoin(parent, options); }) {
    coins.InitializePool(options.InitialCount);
}

void CoinFountainPool::StartFountain() {
    if (loop.IsPending()) return;
    SpawnBatch();
    loop = Every(this, options.batchInterval, options.batchInterval, [this] { SpawnBatch(); });
}

void CoinFountainPool::SpawnBatch() {
    for (int thrown = 0; thrown < options.coinsPerBatch; ++thrown) {
        CoinFlight flight{Within(options.upDurationRange), Within(options.downDurationRange)};
        options.aim(flight);
        CoinFountainItem& coin = coins.GetFromPool();
        coin.Launch(flight, options).OnComplete([this, &coin] { coins.ReturnToPool(coin); });
    }
}

void CoinFountainPool::FadeOutAllActive(float duration) {
    for (const Ref<CoinFountainItem>& coin : coins.InUse()) coin->FadeOut(duration);
}

void CoinFountainPool::ClearAll() {
    StopFountain();
    coins.ReturnAllItemsToPool();
}

} // namespace Kit::Managed
