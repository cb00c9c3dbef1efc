#pragma once

#include "kit/widgets/GenericObjectPool.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_RG {

using namespace Kit;

/// One picture of a fountain or a ripple, flown by a sequence of tweens.
class FountainItem : public Component {
public:
    static FountainItem& CreateInstance(Node& parent, const SpriteOrName& sprite, Vec2 size);

    /// Up from `localOrigin` and down past it, drifting sideways, fading in and then out.
    void Launch(std::function<void(FountainItem&)> onLanded, Vec2 localOrigin, float height, float drift,
                float riseTime, float fallTime, float dropBelowOrigin, float startRotation, float fadeInTime);
    /// Straight from `start` to `end`, fading out over the last `fadeOutTime`.
    void LaunchRipple(Vec2 start, Vec2 end, float duration, float fadeOutTime,
                      std::function<void(FountainItem&)> onComplete);

private:
    void OnDisable() override;
    void BeginMotion(Vec2 at, float alpha);

    Ref<Image> picture;
    Tween flight;
};

/// Bursts of items that rise from a point and fall away, for as long as it runs.
class FountainEmitter : public Component {
public:
    FountainEmitter(SpriteOrName item, Vec2 itemSize) : itemSprite(std::move(item)), itemSize(itemSize) {}

    /// False when it cannot start; true when it runs, also when it ran already.
    bool StartFountain();
    /// Takes every item back.
    void StopFountain();
    bool IsRunning() const { return bool(spawnLoop); }

    int initialPoolSize = 20;
    int itemsPerBurst = 4;
    float burstInterval = 0.2f;
    Vec2 riseHeight{450, 620};
    Vec2 sidewaysDrift{280, 620};
    Vec2 riseSeconds{0.45f, 0.7f};
    Vec2 fallSeconds{0.5f, 0.8f};
    float dropBelowOrigin = 240;
    float maxStartRotation = 180;
    float fadeInSeconds = 0.12f;

private:
    void OnDisable() override { StopFountain(); }
    Routine Bursts();

    SpriteOrName itemSprite;
    Vec2 itemSize;
    std::optional<GenericObjectPool<FountainItem>> pool;
    RoutineHandle spawnLoop;
};

/// Rings of items that grow from a point, one ring a `ringInterval`.
class RippleEmitter : public Component {
public:
    RippleEmitter(SpriteOrName item, Vec2 itemSize) : itemSprite(std::move(item)), itemSize(itemSize) {}

    void StartRipple();
    void StopRipple();
    bool IsRunning() const { return bool(spawnLoop); }

    int initialPoolSize = 32;
    int itemsPerRing = 20;
    float startRadius = 0;
    float endRadius = 400;
    float expansionSeconds = 0.8f;
    float fadeOutSeconds = 0.25f;
    float ringInterval = 1;

private:
    void OnDisable() override { StopRipple(); }
    Routine Rings();
    void SpawnRing();

    SpriteOrName itemSprite;
    Vec2 itemSize;
    std::optional<GenericObjectPool<FountainItem>> pool;
    RoutineHandle spawnLoop;
};

/// Marks a landed Inferno symbol with its number on the board, after a flare that stands in for the symbol.
class RGInfernoLandingCell : public Component {
public:
    /// Built over the cell whose symbol is `symbolImage`.
    RGInfernoLandingCell(Node& cell, Image& symbolImage);

    void Show(int number, const std::vector<Sprite>& frames, float framesPerSecond);
    void Hide() { GetNode().SetActive(false); }

private:
    void OnDisable() override;
    void StopLandingAnimation();

    Ref<Image> symbolImage;
    Ref<ImageAnimation> landingAnimation;
    SpriteDigits numberText;
    Ref<Node> badge;
    Timer finishAnimationRoutine;
    bool restoreSymbolImage = false;
};

/// Two banners that take turns.
class DynamicImagesController : public Component {
public:
    DynamicImagesController(Node& freeSpinsBanner, Node& jackpotTriggerBanner)
        : freeSpinsBanner(freeSpinsBanner), jackpotTriggerBanner(jackpotTriggerBanner) {}

    float switchInterval = 3;

private:
    void OnEnable() override { switchingRoutine = StartRoutine(Switching()); }
    void OnDisable() override { switchingRoutine.Stop(); }
    Routine Switching();

    Ref<Node> freeSpinsBanner, jackpotTriggerBanner;
    RoutineHandle switchingRoutine;
};

} // namespace Platform::Games::SL_RG
