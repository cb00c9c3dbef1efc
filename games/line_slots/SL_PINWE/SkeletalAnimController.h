#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_PINWE {

using namespace Kit;

/// Plays one named motion of a picture, and holds its last pose when stopped. A single run that has ended still
/// counts as playing, as the animation keeps it: to play it again, stop it first.
class SkeletalAnimController : public Component {
public:
    /// The bundle's sequence `animName` on that picture.
    static SkeletalAnimController& On(Image& image, std::string animName) {
        return image.GetNode().Add<SkeletalAnimController>(image, std::move(animName));
    }
    SkeletalAnimController(Image& image, std::string name)
        : animName(std::move(name)), skeletalGraphic(ImageAnimation::On(image, Frames::Named(animName))) {
        if (!skeletalGraphic->textureArray.empty()) skeletalGraphic->restPicture = skeletalGraphic->textureArray.back();
    }

    /// Nothing happens while it plays.
    void Play(bool loop) {
        if (isPlaying()) return;
        skeletalGraphic->doLoopAnimation = loop;
        skeletalGraphic->StartAnimation();
    }
    void Stop() { skeletalGraphic->StopAnimation(); }
    /// From a play to the next stop, also once a single run has ended.
    bool isPlaying() const { return skeletalGraphic->State() != ImageState::NONE; }

    std::string animName;

private:
    Ref<ImageAnimation> skeletalGraphic;
};

} // namespace Platform::Games::SL_PINWE
