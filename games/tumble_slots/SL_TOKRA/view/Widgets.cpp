/*
 * Drives four view components from enable, disable, spin and frame callbacks. The banner holds two
 * pictures, and isFront tells which of them is showing; its timed routine cross-fades between
 * them, while the spin events cut to a picture without a fade. The spin button's glow is polled on
 * every frame, and its wobble runs in a separate routine. The hover sound reacts to the change
 * from not hovered to hovered, and the clouds move by frame time.
 */
#include "Widgets.h"

#include "../AudioManager.h"

namespace Platform::Games::SL_TOKRA {

BannerCycler::BannerCycler(MainView& view, Image& front, Image& back, std::vector<std::string> images)
    : mainView(view), bannerImageFront(front), bannerImageBack(back), imageList(std::move(images)) {
    front.raycastTarget = false;
    view.OnSpinStarted.Add(this, &BannerCycler::AdvanceOnSpin);
    view.OnSpinStopped.Add(this, &BannerCycler::HandleSpinStopped);
}

void BannerCycler::OnEnable() {
    InitializeDisplay();
    StartCycle();
}

void BannerCycler::OnDisable() {
    cycle.Stop();
    KillTweens();
}

int BannerCycler::GetRandomIdleIndex() const {
    const int count = int(imageList.size());
    if (count < 2) return 0;
    if (count == 2) return 1;
    // Index 0 is kept for spins, so the draw starts at 1. A draw that repeats the current picture
    // moves one on and wraps to 1: with 4 images and index 3 showing, a drawn 3 becomes 1.
    int index = Random::Range(1, count);
    if (index == currentIndex) index = index + 1 >= count ? 1 : index + 1;
    return index;
}

void BannerCycler::InitializeDisplay() {
    if (imageList.empty()) return;
    // Only the first enabling draws a picture; later ones restore the one that was showing, which
    // during a spin is index 0.
    if (!std::exchange(hasInitialized, true)) currentIndex = GetRandomIdleIndex();
    ApplySpriteInstant(currentIndex);
}

void BannerCycler::ApplySpriteInstant(int index) {
    // A fade still running would go on changing the alphas set below, so it has to end first.
    KillTweens();
    currentIndex = index;
    bannerImageFront->SetSprite(imageList.at(std::size_t(index)));
    bannerImageFront->SetAlpha(1);
    bannerImageBack->SetAlpha(0);
    isFront = true;
}

void BannerCycler::KillTweens() {
    Tweens::Kill(*bannerImageFront);
    Tweens::Kill(*bannerImageBack);
}

void BannerCycler::StartCycle() {
    cycle.Stop();
    if (isSpinCycleLocked || !GetNode().IsActive() || imageList.size() <= 2) return;
    cycle = StartRoutine(CycleRoutine());
}

Routine BannerCycler::CycleRoutine() {
    while (!isSpinCycleLocked && imageList.size() >= 2) {
        const float wait = Random::Range(minInterval, maxInterval);
        float waited = 0;
        while (waited < wait) {
            co_await NextFrame();
            waited += Clock::DeltaTime();
            // Checked after each frame, so a spin that starts during the wait ends the routine
            // before it can fade in another picture.
            if (isSpinCycleLocked) co_return;
        }
        const int next = GetRandomIdleIndex();
        KillTweens();
        Image& shown = isFront ? *bannerImageFront : *bannerImageBack;
        Image& hidden = isFront ? *bannerImageBack : *bannerImageFront;
        hidden.SetSprite(imageList.at(std::size_t(next)));
        Tweens::Fade(shown, 0, fadeDuration);
        Tweens::Fade(hidden, 1, fadeDuration);
        isFront = !isFront;
        currentIndex = next;
    }
}

void BannerCycler::AdvanceOnSpin() {
    if (imageList.empty()) return;
    // The lock also keeps StartCycle from restarting the timer if the component is disabled and
    // enabled again during the spin.
    isSpinCycleLocked = true;
    ApplySpriteInstant(0);
    cycle.Stop();
}

void BannerCycler::HandleSpinStopped() {
    if (imageList.empty()) return;
    isSpinCycleLocked = false;
    ApplySpriteInstant(GetRandomIdleIndex());
    StartCycle();
}

void SpinButtonHoverGlow::Awake() {
    glowRect->SetActive(false);
    // The rest position is read once, before any wobble, and each reset returns the button to it.
    initialAnchorPos = spinRect->Position();
}

void SpinButtonHoverGlow::OnEnable() { shakeRoutine = StartRoutine(ShakeAnimationRoutine()); }

void SpinButtonHoverGlow::OnDisable() {
    shakeRoutine.Stop();
    wobbleSequence.Kill();
    ResetSpinRect();
}

void SpinButtonHoverGlow::Update() {
    const Button* button = spinRect->Get<Button>();
    glowRect->SetActive(button && button->IsHovered() && spinRect->IsActive());
}

void SpinButtonHoverGlow::ResetSpinRect() {
    if (!spinRect) return;
    spinRect->SetPosition(initialAnchorPos);
    spinRect->SetRotation(0);
}

Routine SpinButtonHoverGlow::ShakeAnimationRoutine() {
    while (true) {
        co_await Wait(5);
        if (!spinRect) continue;
        wobbleSequence.Kill();
        ResetSpinRect();
        Node& spin = *spinRect;
        // The three turns take 0.66 seconds, well inside the 5-second wait. The reset on kill
        // leaves the button upright even if the wobble is cut short.
        wobbleSequence = Tweens::Sequence(this)
                             .Append(Tweens::Rotate(spin, -18, 0.18f).SetEase(Ease::OutSine))
                             .Append(Tweens::Rotate(spin, 12, 0.22f).SetEase(Ease::InOutSine))
                             .Append(Tweens::Rotate(spin, 0, 0.26f).SetEase(Ease::OutBack))
                             .OnKill([this] { ResetSpinRect(); });
    }
}

void ButtonHoverSound::Update() {
    const bool hovered = selectable && selectable->IsHovered();
    // The exchange marks the hover as seen before the later tests run. A button that becomes
    // interactable under a resting pointer therefore stays silent until the pointer leaves and
    // returns.
    if (hovered && !std::exchange(wasHovered, true) && selectable->IsInteractable() && !Input::IsPointerHeld())
        WithAudio([](AudioManager& audio) { audio.PlayHover(); });
    wasHovered = hovered;
}

void CloudParallax::Update() {
    if (clouds.empty()) return;
    // The start value serves only to give the direction of travel.
    const float direction = end >= start ? 1.0f : -1.0f;
    const float wrap = float(clouds.size()) * 1917;
    for (const CloudLayer& layer : clouds) {
        if (!layer.cloud) continue;
        Node& cloud = *layer.cloud;
        float x = cloud.Position().x + direction * 160 * Clock::DeltaTime() * layer.speed;
        // Subtracting the full width, not jumping to a fixed place, keeps the overshoot of the
        // frame. With 3 clouds the wrap is 5751, so with an end of 1917 a cloud at 1920 goes to
        // -3831.
        if (direction > 0 && x >= end) x -= wrap;
        if (direction < 0 && x <= end) x += wrap;
        cloud.SetX(x);
    }
}

} // namespace Platform::Games::SL_TOKRA
