/*
 * Runs a burst and a shower over one shared pool of pictures. Either effect first clears what is
 * still flying and shows the node, then takes idle records and marks each as bursting or falling.
 * Update moves the marked ones, and a finished one returns to the pool and lowers the count of
 * flights. The flight that brings the count to zero hides the node, so the count must match the
 * launches that succeeded.
 */
#include "StarFountain.h"

namespace Platform::Games::SL_JAVU {

StarFountain::StarFountain(Options chosen) : options(std::move(chosen)) {}

void StarFountain::InitializeStarPool() {
    if (!starPool.empty()) return;
    starPool.reserve(std::size_t(std::max(options.starPoolSize, 0)));
    for (int index = 0; index < options.starPoolSize; ++index) GetPooledStar();
}

// A picture is free while its own node is inactive, so a launch must activate it before the next
// request, or the same record is handed out twice. Growth may move the vector's storage, so a
// returned pointer holds only until the next call.
StarFountain::Coin* StarFountain::GetPooledStar() {
    for (Coin& coin : starPool)
        if (coin.image && !coin.image->GetNode().IsActiveSelf()) return &coin;
    // All busy: the pool grows by one, and never shrinks.
    Image& image = Picture(GetNode(), options.name,
                           {.size = Vec2(options.size), .sprite = options.sprite, .color = options.color});
    image.GetNode().SetActive(false);
    starPool.push_back({.image = image});
    return &starPool.back();
}

// Scale is left as it was, so each launch sets its own. Rotation is reset because a shower coin
// never sets one and would keep the tilt of an earlier burst.
void StarFountain::RecycleStar(Coin& coin) {
    coin.falling = coin.bursting = false;
    if (!coin.image) return;
    Node& node = coin.image->GetNode();
    node.SetActive(false);
    coin.image->SetAlpha(0);
    node.SetPosition({0, 0});
    node.SetRotation(0);
}

void StarFountain::StopStarBurst() {
    activeBurstStars = 0;
    for (Coin& coin : starPool) RecycleStar(coin);
}

void StarFountain::OnBurstStarComplete(Coin& coin) {
    RecycleStar(coin);
    if (activeBurstStars > 0) --activeBurstStars;
    if (activeBurstStars == 0 && GetNode().IsActiveSelf()) GetNode().SetActive(false);
}

// Width and height are compared separately: a 300 by 900 node under a 1280 by 720 parent, with
// nothing larger above, gives 1280 by 900.
Vec2 StarFountain::GetFountainBounds() const {
    Vec2 bounds = {800, 600};
    for (const Node* node = &GetNode(); node; node = node->Parent()) bounds = glm::max(bounds, node->Size());
    return bounds;
}

void StarFountain::PlayStarBurst() {
    StopStarBurst();
    GetNode().SetActive(true);
    InitializeStarPool();
    const int count = Random::Range(25, 40);
    for (int index = 0; index < count; ++index)
        if (SpawnSingleBurstStar()) ++activeBurstStars;
    // With no launch there is no completion to hide the node, so it is hidden here.
    if (activeBurstStars == 0) GetNode().SetActive(false);
}

bool StarFountain::SpawnSingleBurstStar() {
    Coin* found = GetPooledStar();
    if (!found || !found->image) return false;
    Coin& star = *found;
    RecycleStar(star);
    star.scale = Random::Range(0.3f, 1.2f);
    star.turnFrom = Random::Range(0.0f, 360.0f);
    star.turnTo = star.turnFrom + Random::Range(-90.0f, 90.0f);
    star.target = GetRandomEdgePosition();
    star.duration = Random::Range(1.4f, 2.2f);
    star.elapsed = 0;
    star.bursting = true;
    Node& node = star.image->GetNode();
    node.SetScale(star.scale);
    node.SetRotation(star.turnFrom);
    star.image->SetAlpha(1);
    node.SetActive(true);
    return true;
}

// Follows a random angle to the first edge it meets. In an 800 by 600 area at 45 degrees, the side
// is 566 away and the top 424, so the target is (300, 300). A cosine or sine near zero counts as
// an edge out of reach, which avoids dividing by it.
Vec2 StarFountain::GetRandomEdgePosition() const {
    const Vec2 half = GetFountainBounds() / 2.0f;
    const float angle = glm::radians(Random::Range(0.0f, 360.0f));
    const float c = std::cos(angle), s = std::sin(angle);
    const float far = std::numeric_limits<float>::max();
    const float t = std::min(std::abs(c) > 0.0001f ? half.x / std::abs(c) : far,
                             std::abs(s) > 0.0001f ? half.y / std::abs(s) : far);
    return {c * t, s * t};
}

void StarFountain::MoveBurstStar(Coin& star, float seconds) {
    star.elapsed += seconds;
    const float progress = std::min(star.elapsed / star.duration, 1.0f);
    Node& node = star.image->GetNode();
    node.SetPosition(star.target * progress);
    node.SetRotation(Lerp(star.turnFrom, star.turnTo, Eased(Ease::OutQuad, progress)));
    star.image->SetAlpha(1 - progress);
    // It shrinks to 0.4 of its size over the last 0.4 of its flight.
    const float shrink = std::clamp((progress - 0.6f) / 0.4f, 0.0f, 1.0f);
    // At progress 0.8, shrink is 0.5, eased to 0.75, so the scale is 0.55 of the starting one.
    node.SetScale(star.scale * Lerp(1.0f, 0.4f, Eased(Ease::OutQuad, shrink)));
    if (progress >= 1) OnBurstStarComplete(star);
}

void StarFountain::PlayCenterCoinShower(float showerDuration) {
    StopStarBurst();
    GetNode().SetActive(true);
    InitializeStarPool();
    const int low = std::max(options.coinShowerMin, 1);
    const int high = std::max(options.coinShowerMax, low);
    const int count = Random::Range(low, high + 1);
    const float interval = std::max(showerDuration, 0.0f) / float(count);
    for (int index = 0; index < count; ++index) {
        float delay = interval * float(index);
        // The jitter stays within the coin's own interval, so starts keep their order: 100 coins
        // over 2 s are 0.02 s apart, each late by at most 0.02 s.
        if (interval > 0) delay += Random::Range(0.0f, std::min(interval, options.coinShowerSpawnJitter));
        if (SpawnSingleCenterCoin(index % 3, delay, Random::Range(1.8f, 2.2f))) ++activeBurstStars;
    }
    if (activeBurstStars == 0) GetNode().SetActive(false);
}

bool StarFountain::SpawnSingleCenterCoin(int directionIndex, float spawnDelay, float duration) {
    Coin* found = GetPooledStar();
    if (!found || !found->image) return false;
    Coin& coin = *found;
    RecycleStar(coin);
    const Vec2 area = GetFountainBounds();
    const float side = directionIndex == 0 ? -1.0f : directionIndex == 2 ? 1.0f : 0.0f;
    coin.start = {Random::Range(-0.025f * area.x, 0.025f * area.x), Random::Range(0.02f * area.y, 0.1f * area.y)};
    coin.velocity = {side != 0 ? side * Random::Range(0.25f * area.x, 0.38f * area.x)
                               : Random::Range(-0.035f * area.x, 0.035f * area.x),
                     -Random::Range(0.05f * area.y, 0.14f * area.y)};
    coin.gravity = -Random::Range(0.35f * area.y, 0.55f * area.y);
    coin.delay = std::max(spawnDelay, 0.0f);
    coin.duration = duration;
    coin.elapsed = 0;
    coin.falling = true;
    Node& node = coin.image->GetNode();
    node.SetPosition(coin.start);
    node.SetScale(Random::Range(0.55f, 1.05f));
    // Active while its alpha is still 0: the coin is taken from the pool, yet unseen until Update
    // ends its delay.
    node.SetActive(true);
    return true;
}

void StarFountain::Update() {
    const float seconds = Clock::RealDeltaTime();
    for (Coin& coin : starPool) {
        if (coin.bursting) MoveBurstStar(coin, Clock::DeltaTime());
        if (!coin.falling) continue;
        if (coin.delay > 0) {
            coin.delay -= seconds;
            if (coin.delay > 0) continue;
            // What the frame had left after the wait counts to the fall.
            coin.elapsed = -coin.delay;
            coin.delay = 0;
        } else {
            coin.elapsed += seconds;
        }
        coin.image->SetAlpha(1);
        const float e = std::min(coin.elapsed, coin.duration);
        // Constant acceleration from the start point: after 2 s, a velocity of -60 and a gravity
        // of -300 put the coin 120 + 600 = 720 below its start.
        coin.image->GetNode().SetPosition(coin.start + coin.velocity * e + Vec2(0, 0.5f * coin.gravity * e * e));
        if (coin.elapsed >= coin.duration) OnBurstStarComplete(coin);
    }
}

} // namespace Platform::Games::SL_JAVU
