/*
 * Puts one shared way of loading, replaying, rewinding and awaiting picture sequences over the
 * kit's ImageAnimation, which each helper takes or reaches through FramesOf.
 */
#include "FrameAnimation.h"

namespace Platform::Games::SL_QEJU {

ImageAnimation& FramesOf(Image& image) { return ImageAnimation::Of(image, ImageAnimation::Restart::OnlyWhenStopped); }

ImageAnimation& Load(Image& image, std::string_view sequence, std::optional<float> speed, bool loop) {
    ImageAnimation& frames = FramesOf(image);
    frames.Load(sequence, speed, loop);
    // An empty sequence is only logged; the caller still gets the player back.
    if (frames.textureArray.empty()) Log::Error("[ImageAnimation] No sprites assigned on {}", image.GetNode().Name());
    return frames;
}

void Replay(ImageAnimation& frames) {
    frames.StopAnimation();
    frames.StartAnimation();
}

void ResetImageState(ImageAnimation& frames) {
    frames.StopAnimation();
    frames.RevertToInitialState();
}

WaitUntil UntilComplete(ImageAnimation& frames) {
    // Holding a Ref lets the wait end when the image is destroyed midway.
    return WaitUntil([frames = Ref(frames)] {
        return !frames || frames->HasCompletedLoop() || frames->State() == ImageState::NONE;
    });
}

} // namespace Platform::Games::SL_QEJU
