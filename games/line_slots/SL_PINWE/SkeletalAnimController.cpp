/*
 * Runs a picture's frame sequence as a two-state switch: a play while playing and a stop while
 * stopped do nothing. Stopping also puts the sequence's last frame on the picture.
 */
#include "SkeletalAnimController.h"

namespace Platform::Games::SL_PINWE {

SkeletalAnimController& SkeletalAnimController::On(Image& image, std::string animName) {
    return image.GetNode().Add<SkeletalAnimController>(image, std::move(animName));
}

SkeletalAnimController::SkeletalAnimController(Image& image, std::string name)
    : animName(std::move(name)), skeletalGraphic(ImageAnimation::On(image, Frames::Named(animName))) {
    skeletalGraphic->holdAtLastFrame = true;
}

void SkeletalAnimController::Play(bool loop) {
    if (std::exchange(isPlaying, true)) return;
    skeletalGraphic->doLoopAnimation = loop;
    skeletalGraphic->PlayAgain();
}

// The last pose stays on screen.
void SkeletalAnimController::Stop() {
    if (!std::exchange(isPlaying, false)) return;
    skeletalGraphic->StopAnimation();
    // Without frames there is no last one to show, and back() on an empty array would be
    // undefined.
    if (!skeletalGraphic->textureArray.empty())
        skeletalGraphic->rendererDelegate->SetSprite(skeletalGraphic->textureArray.back());
}

} // namespace Platform::Games::SL_PINWE
