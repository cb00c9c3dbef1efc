#pragma once

#include "MainView.h"

namespace Platform::Games::SL_TOKRA {

/// Turns the top banner's pictures over on a random timer, cross-fading; while a spin runs it shows the first one.
class BannerCycler : public Component {
public:
    BannerCycler(MainView& mainView, Image& front, Image& back, std::vector<std::string> imageList);

    float minInterval = 15, maxInterval = 20, fadeDuration = 1;
    int CurrentIndex() const { return currentIndex; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void AdvanceOnSpin();
    void HandleSpinStopped();
    int GetRandomIdleIndex() const;
    void InitializeDisplay();
    void ApplySpriteInstant(int index);
    void StartCycle();
    Routine CycleRoutine();
    void KillTweens();

    Ref<MainView> mainView;
    Ref<Image> bannerImageFront, bannerImageBack;
    std::vector<std::string> imageList;
    int currentIndex = 0;
    bool isFront = true, hasInitialized = false, isSpinCycleLocked = false;
    RoutineHandle cycle;
};

/// A glow while the pointer is over the spin button, and a wobble of the button every 5 seconds.
class SpinButtonHoverGlow : public Component {
public:
    SpinButtonHoverGlow(Node& glow, Node& spin) : glowRect(glow), spinRect(spin) {}

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Routine ShakeAnimationRoutine();
    void ResetSpinRect();

    Ref<Node> glowRect, spinRect;
    Vec2 initialAnchorPos{};
    Tween wobbleSequence;
    RoutineHandle shakeRoutine;
};

/// A quiet sound as the pointer comes over a button that can be pressed; none while a touch is down.
class ButtonHoverSound : public Component {
public:
    explicit ButtonHoverSound(Button& selectable) : selectable(selectable) {}

private:
    void Update() override;

    Ref<Button> selectable;
    bool wasHovered = false;
};

/// Clouds that drift sideways at their own speeds and wrap around.
class CloudParallax : public Component {
public:
    struct CloudLayer {
        Ref<Node> cloud;
        float speed = 0.2f;
    };
    CloudParallax(std::vector<CloudLayer> clouds, float start, float end)
        : clouds(std::move(clouds)), start(start), end(end) {}

private:
    void Update() override;

    std::vector<CloudLayer> clouds;
    float start, end;
};

} // namespace Platform::Games::SL_TOKRA
