#include "SmallEffects.h"

namespace Platform::Games::ML_JEVO {

namespace {
Ref<ImageAnimation> firstImageAnimation;
} // namespace

ImageAnimation* ImageAnimation::Instance() { return firstImageAnimation ? firstImageAnimation.Get() : nullptr; }

void ImageAnimation::Awake() {
    if (!firstImageAnimation) firstImageAnimation = *this;
    if (!rendererDelegate) rendererDelegate = GetNode().Get<Image>();
    if (StartOnCreate) StartAnimation();
}

void ImageAnimation::OnDestroy() {
    pendingStep.Cancel();
    if (firstImageAnimation.Get() == this) firstImageAnimation = {};
}

void ImageAnimation::OnEnable() {
    if (StartonShow) StartAnimation();
}

void ImageAnimation::Show(int index) {
    if (rendererDelegate && index >= 0 && index < int(textureArray.size()))
        rendererDelegate->SetSprite(textureArray[std::size_t(index)]);
}

void ImageAnimation::Schedule(float delay) {
    pendingStep = After(this, delay, [this] { Step(); });
}

void ImageAnimation::StartAnimation() {
    pendingStep.Cancel();
    // A start while it runs begins it again from the first frame.
    indexOfTexture = 0;
    Show(0);
    currentAnimationState = ImageState::PLAYING;
    delayBetweenAnimation = idealFrameRate * float(textureArray.size()) / AnimationSpeed;
    Schedule(delayBetweenAnimation);
}

void ImageAnimation::Step() {
    Show(indexOfTexture);
    ++indexOfTexture;
    if (indexOfTexture >= int(textureArray.size())) {
        indexOfTexture = 0;
        if (doLoopAnimation) Schedule(delayBetweenAnimation + delayBetweenLoop);
        return;
    }
    Schedule(delayBetweenAnimation);
}

void ImageAnimation::StopAnimation() {
    if (currentAnimationState == ImageState::NONE) return;
    Show(0);
    pendingStep.Cancel();
    currentAnimationState = ImageState::NONE;
}

void ImageAnimation::PauseAnimation() {
    if (currentAnimationState != ImageState::PLAYING) return;
    pendingStep.Cancel();
    currentAnimationState = ImageState::PAUSED;
}

void ImageAnimation::ResumeAnimation() {
    if (currentAnimationState != ImageState::PAUSED || pendingStep.IsPending()) return;
    Schedule(delayBetweenAnimation);
    currentAnimationState = ImageState::PLAYING;
}

void ImageAnimation::RevertToInitialState() { Show(0); }

void ImageAnimation::SetTextureOfIndex() { Show(indexOfTexture); }

void ImagePopupTween::OnEnable() {
    loopTween.Kill();
    Node& node = GetNode();
    Image* image = node.Get<Image>();
    loopTween = Tweens::Sequence(this)
                    .AppendCallback([&node, image] {
                        node.SetScale(0);
                        if (image) {
                            Color color = image->GetColor();
                            color.a = 1;
                            image->SetColor(color);
                        }
                    })
                    .Append(Tweens::Scale(node, popScale, popTime).SetEase(Ease::OutBack))
                    .AppendInterval(visibleTime);
    if (image) loopTween.Append(Tweens::Fade(*image, 0, fadeTime));
    else loopTween.AppendInterval(fadeTime);
    loopTween.AppendInterval(loopDelay).SetLoops(Tween::endless);
}

} // namespace Platform::Games::ML_JEVO
