#include "FrameAnimation.h"

namespace Platform::Games::SL_QEJU {

ImageAnimation& FramesOf(Image& image) {
    Node& node = image.GetNode();
    if (ImageAnimation* frames = node.Get<ImageAnimation>()) return *frames;
    ImageAnimation& frames = node.Add<ImageAnimation>(std::vector<Sprite>{}, ImageAnimation::Restart::OnlyWhenStopped);
    frames.rendererDelegate = image;
    return frames;
}

ImageAnimation& Load(Image& image, std::string_view sequence, std::optional<float> speed, bool loop) {
    ImageAnimation& frames = FramesOf(image);
    frames.StopAnimation();
    const Frames named = Frames::Named(sequence);
    frames.textureArray = named.textureArray;
    frames.useDynamicFramerate = false;
    frames.AnimationSpeed = speed.value_or(named.AnimationSpeed);
    frames.doLoopAnimation = loop;
    if (frames.textureArray.empty()) Log::Error("[ImageAnimation] No sprites assigned on {}", image.GetNode().Name());
    frames.StartAnimation();
    return frames;
}

void Replay(ImageAnimation& frames) {
    frames.StopAnimation();
    frames.StartAnimation();
}

WaitUntil UntilComplete(ImageAnimation& frames) {
    return WaitUntil([frames = Ref(frames)] {
        return !frames || frames->HasCompletedLoop() || frames->State() == ImageState::NONE;
    });
}

} // namespace Platform::Games::SL_QEJU
