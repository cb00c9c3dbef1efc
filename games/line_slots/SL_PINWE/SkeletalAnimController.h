#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_PINWE {

using namespace Kit;

/// Plays one named motion of a picture, and holds its last pose when stopped. A single run that has ended still
/// counts as playing: to play it again, stop it first.
class SkeletalAnimController : public Component {
public:
    /// The bundle's sequence `animName` on that picture.
    static SkeletalAnimController& On(Image& image, std::string animName);
    SkeletalAnimController(Image& image, std::string animName);

    /// Nothing happens while it plays.
    void Play(bool loop);
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    std::string animName;

private:
    Ref<ImageAnimation> skeletalGraphic;
    bool isPlaying = false;
};

} // namespace Platform::Games::SL_PINWE
