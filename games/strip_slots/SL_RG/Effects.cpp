/*
 * Drives three effects that share no state: rings of pictures flying outward, a flare and number
 * over a landed symbol, and two banners taking turns. The emitter takes its pictures from a pool,
 * and each goes back when its flight ends. The ring and banner loops have no end of their own, so
 * disabling their components stops them. The landing cell hides the symbol under its flare and
 * gives it back when the flare ends or the cell is disabled.
 */
#include "Effects.h"

namespace Platform::Games::SL_RG {

RippleItem& RippleItem::CreateInstance(Node& parent, const SpriteOrName& sprite, Vec2 size) {
    Image& picture = Picture(parent, "Item", {.size = size, .sprite = sprite});
    RippleItem& item = picture.GetNode().Add<RippleItem>();
    item.picture = picture;
    return item;
}

void RippleItem::OnDisable() {
    flight.Kill();
    flight = {};
}

void RippleItem::LaunchRipple(Vec2 start, Vec2 end, float duration, float fadeOutTime,
                              std::function<void(RippleItem&)> onComplete) {
    flight.Kill();
    GetNode().SetLocalPosition(start);
    picture->SetAlpha(1);
    // The fade cannot outlast the flight: with 0.8 s and 0.25 s it begins at 0.55 s, and with 0
    // the picture stays opaque to the end.
    const float fadeOut = std::clamp(fadeOutTime, 0.0f, duration);
    // Out at an even pace, and fading evenly with the end of the way.
    flight = Tweens::Sequence(this).Append(Tweens::MoveLocal(GetNode(), end, duration).SetEase(Ease::Linear));
    if (fadeOut > 0) flight.Insert(duration - fadeOut, Tweens::Fade(*picture, 0, fadeOut).SetEase(Ease::Linear));
    flight.OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, so that a relaunch made from there keeps its new flight.
        flight = {};
        onComplete(*this);
    });
}

void RippleEmitter::StartRipple() {
    if (!GetNode().IsActive() || !IsEnabled() || spawnLoop) return;
    // The pool is made once, at the first start, so a later change of initialPoolSize has no
    // effect.
    if (!pool) {
        pool.emplace(GetNode(), [this](Node& parent) -> RippleItem& {
            return RippleItem::CreateInstance(parent, itemSprite, itemSize);
        });
        pool->InitializePool(initialPoolSize);
    }
    spawnLoop = StartRoutine(Rings());
}

Routine RippleEmitter::Rings() {
    while (true) {
        SpawnRing();
        // The floor keeps a zero or negative interval from spawning rings without a pause.
        co_await Wait(std::max(0.01f, ringInterval));
    }
}

void RippleEmitter::SpawnRing() {
    const float from = std::max(0.0f, startRadius);
    const float to = std::max(from, endRadius);
    const int count = std::max(1, itemsPerRing);
    for (int index = 0; index < count; ++index) {
        // Twenty items stand 18 degrees apart, so item 5 flies straight along the y axis.
        const float angle = float(index) * 2 * std::numbers::pi_v<float> / float(count);
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        pool->GetFromPool().LaunchRipple(direction * from, direction * to, std::max(0.01f, expansionSeconds),
                                         fadeOutSeconds, [this](RippleItem& done) { pool->ReturnToPool(done); });
    }
}

void RippleEmitter::StopRipple() {
    // The loop stops before the items go back, so no new ring takes them. The emptied handle lets
    // StartRipple run again.
    spawnLoop.Stop();
    spawnLoop = {};
    if (pool) pool->ReturnAllItemsToPool();
}

RGInfernoLandingCell::RGInfernoLandingCell(Node& cell, Image& symbolImage) : symbolImage(symbolImage) {
    const Vec2 size = cell.Size();
    Image& flare = Picture(cell, "Landing", {.size = size * 1.15f});
    landingAnimation = flare.GetNode().Add<ImageAnimation>();
    landingAnimation->doLoopAnimation = false;
    // The stop goes through a zero-delay timer instead of running directly inside the animation's
    // own callback.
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
    // Hiding an active cell runs OnDisable, which ends the earlier flare, gives its symbol back
    // and clears the number. The new number must therefore be set after it.
    Hide();
    GetNode().SetActive(true);
    numberText.SetText(std::to_string(number));
    // Without frames the number stands alone and the symbol stays visible.
    if (frames.empty()) return;
    landingAnimation->textureArray = frames;
    // The speed grows with the frame count: 30 frames at 12 per second give 12 / 24 * 30 = 15.
    landingAnimation->AnimationSpeed = framesPerSecond / 24 * float(frames.size());
    landingAnimation->GetNode().SetActive(true);
    landingAnimation->StartAnimation();
    // Only a symbol that was visible is noted for restoring, so one hidden elsewhere is not turned
    // on later.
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
    // A pending stop is cancelled, or it could cut short the flare of the next Show.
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
