#pragma once

#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SpriteDigits.h"
#include "kit/widgets/TossFountain.h"

namespace Platform::Games::SL_RG {

using namespace Kit;

/// One picture of a ripple, flown straight out.
class RippleItem : public Component {
public:
    static RippleItem& CreateInstance(Node& parent, const SpriteOrName& sprite, Vec2 size);

    /// Straight from `start` to `end`, fading out over the last `fadeOutTime`.
    void LaunchRipple(Vec2 start, Vec2 end, float duration, float fadeOutTime,
                      std::function<void(RippleItem&)> onComplete);

private:
    void OnDisable() override;

    Ref<Image> picture;
    Tween flight;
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
    std::optional<GenericObjectPool<RippleItem>> pool;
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
