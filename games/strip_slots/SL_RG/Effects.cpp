#include "Effects.h"

namespace Platform::Games::SL_RG {

FountainItem& FountainItem::CreateInstance(Node& parent, const SpriteOrName& sprite, Vec2 size) {
    Image& picture = Picture(parent, "Item", {.size = size, .sprite = sprite});
    FountainItem& item = picture.GetNode().Add<FountainItem>();
    item.picture = picture;
    return item;
}

void FountainItem::OnDisable() {
    flight.Kill();
    flight = {};
}

void FountainItem::BeginMotion(Vec2 at, float alpha) {
    flight.Kill();
    GetNode().SetLocalPosition(at);
    picture->SetAlpha(alpha);
}

void FountainItem::Launch(std::function<void(FountainItem&)> onLanded, Vec2 localOrigin, float height, float drift,
                          float riseTime, float fallTime, float dropBelowOrigin, float startRotation,
                          float fadeInTime) {
    const float fadeIn = std::clamp(fadeInTime, 0.0f, riseTime);
    BeginMotion(localOrigin, fadeIn > 0 ? 0 : 1);
    Node& node = GetNode();
    node.SetRotation(startRotation);
    const Vec2 from = node.Position();
    flight = Tweens::Sequence(this)
                 .Append(Tweens::MoveY(node, from.y + height, riseTime).SetEase(Ease::OutQuad))
                 .Append(Tweens::MoveY(node, from.y - dropBelowOrigin, fallTime).SetEase(Ease::InQuad))
                 .Insert(0, Tweens::MoveX(node, from.x + drift, riseTime + fallTime))
                 .Insert(riseTime, Tweens::Fade(*picture, 0, fallTime))
                 .OnComplete([this, onLanded = std::move(onLanded)] {
                     flight = {};
                     onLanded(*this);
                 });
    if (fadeIn > 0) flight.Insert(0, Tweens::Fade(*picture, 1, fadeIn));
}

void FountainItem::LaunchRipple(Vec2 start, Vec2 end, float duration, float fadeOutTime,
                                std::function<void(FountainItem&)> onComplete) {
    BeginMotion(start, 1);
    const float fadeOut = std::clamp(fadeOutTime, 0.0f, duration);
    flight = Tweens::Sequence(this).Append(Tweens::MoveLocal(GetNode(), end, duration));
    if (fadeOut > 0) flight.Insert(duration - fadeOut, Tweens::Fade(*picture, 0, fadeOut));
    flight.OnComplete([this, onComplete = std::move(onComplete)] {
        flight = {};
        onComplete(*this);
    });
}

bool FountainEmitter::StartFountain() {
    if (!GetNode().IsActive() || !IsEnabled()) return false;
    if (spawnLoop) return true;
    if (!pool) {
        pool.emplace(GetNode(), [this](Node& parent) -> FountainItem& {
            return FountainItem::CreateInstance(parent, itemSprite, itemSize);
        });
        pool->InitializePool(initialPoolSize);
    }
    spawnLoop = StartRoutine(Bursts());
    return true;
}

Routine FountainEmitter::Bursts() {
    const auto between = [](Vec2 range) { return Random::Range(range.x, range.y); };
    while (true) {
        for (int item = 0; item < std::max(1, itemsPerBurst); ++item) {
            const float drift = between(sidewaysDrift) * (Random::Value() < 0.5f ? -1.0f : 1.0f);
            FountainItem& flier = pool->GetFromPool();
            const float height = between(riseHeight);
            const float rise = std::max(0.01f, between(riseSeconds));
            const float fall = std::max(0.01f, between(fallSeconds));
            const float turn = Random::Range(-maxStartRotation, maxStartRotation);
            flier.Launch([this](FountainItem& landed) { pool->ReturnToPool(landed); }, {}, height, drift, rise, fall,
                         dropBelowOrigin, turn, fadeInSeconds);
        }
        co_await Wait(std::max(0.01f, burstInterval));
    }
}

void FountainEmitter::StopFountain() {
    spawnLoop.Stop();
    spawnLoop = {};
    if (pool) pool->ReturnAllItemsToPool();
}

void RippleEmitter::StartRipple() {
    if (!GetNode().IsActive() || !IsEnabled() || spawnLoop) return;
    if (!pool) {
        pool.emplace(GetNode(), [this](Node& parent) -> FountainItem& {
            return FountainItem::CreateInstance(parent, itemSprite, itemSize);
        });
        pool->InitializePool(initialPoolSize);
    }
    spawnLoop = StartRoutine(Rings());
}

Routine RippleEmitter::Rings() {
    while (true) {
        SpawnRing();
        co_await Wait(std::max(0.01f, ringInterval));
    }
}

void RippleEmitter::SpawnRing() {
    const float from = std::max(0.0f, startRadius);
    const float to = std::max(from, endRadius);
    const int count = std::max(1, itemsPerRing);
    for (int index = 0; index < count; ++index) {
        const float angle = float(index) * 2 * std::numbers::pi_v<float> / float(count);
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        pool->GetFromPool().LaunchRipple(direction * from, direction * to, std::max(0.01f, expansionSeconds),
                                         fadeOutSeconds, [this](FountainItem& done) { pool->ReturnToPool(done); });
    }
}

void RippleEmitter::StopRipple() {
    spawnLoop.Stop();
    spawnLoop = {};
    if (pool) pool->ReturnAllItemsToPool();
}

RGInfernoLandingCell::RGInfernoLandingCell(Node& cell, Image& symbolImage) : symbolImage(symbolImage) {
    const Vec2 size = cell.Size();
    Image& flare = Picture(cell, "Landing", {.size = size * 1.15f});
    landingAnimation = flare.GetNode().Add<ImageAnimation>();
    landingAnimation->doLoopAnimation = false;
    landingAnimation->onLoopComplete.Add(
        this, [this](int) { finishAnimationRoutine = After(this, 0, [this] { StopLandingAnimation(); }); });
    flare.GetNode().SetActive(false);
    badge = Panel(cell, "Badge",
                  {.at = {size.x * 0.3f, size.y * 0.3f},
                   .size = {78, 78},
                   .fill = Gradient::Vertical(Rgb(0xff7a1a), Rgb(0xb3160c)),
                   .radius = 39,
                   .border = Rgb(0xffe08a),
                   .borderWidth = 4});
    numberText = SpriteDigits(Text(*badge, "Number", {.size = {60, 52}, .fontSize = 46}), "digits");
}

void RGInfernoLandingCell::Show(int number, const std::vector<Sprite>& frames, float framesPerSecond) {
    Hide();
    GetNode().SetActive(true);
    numberText.SetText(std::to_string(number));
    if (frames.empty()) return;
    landingAnimation->textureArray = frames;
    landingAnimation->AnimationSpeed = framesPerSecond / 24 * float(frames.size());
    landingAnimation->GetNode().SetActive(true);
    landingAnimation->StartAnimation();
    if (symbolImage && symbolImage->IsEnabled()) {
        restoreSymbolImage = true;
        symbolImage->SetEnabled(false);
    }
}

void RGInfernoLandingCell::StopLandingAnimation() {
    landingAnimation->StopAnimation();
    landingAnimation->GetNode().SetActive(false);
    if (restoreSymbolImage && symbolImage) symbolImage->SetEnabled(true);
    restoreSymbolImage = false;
}

void RGInfernoLandingCell::OnDisable() {
    finishAnimationRoutine.Cancel();
    StopLandingAnimation();
    numberText.SetText("");
}

Routine DynamicImagesController::Switching() {
    bool showsFreeSpins = true;
    while (true) {
        freeSpinsBanner->SetActive(showsFreeSpins);
        jackpotTriggerBanner->SetActive(!showsFreeSpins);
        co_await Wait(std::max(0.1f, switchInterval));
        showsFreeSpins = !showsFreeSpins;
    }
}

} // namespace Platform::Games::SL_RG
