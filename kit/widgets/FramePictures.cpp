/*
 * Puts an ImageAnimation on a picture whose node starts inactive, activates that node before
 * starting a run, and waits for a run's end by watching for the state NONE.
 */
#include "kit/widgets/FramePictures.h"

namespace Kit {

ImageAnimation& BuildFrames(Node& parent, std::string name, const PictureOptions& picture, bool loop) {
    Node& node = Picture(parent, std::move(name), picture).GetNode();
    node.SetActive(false);
    ImageAnimation& frames = node.Add<ImageAnimation>();
    frames.SetSequence(picture.sprite.Name());
    frames.doLoopAnimation = loop;
    return frames;
}

void PlayFrames(ImageAnimation& frames) {
    frames.GetNode().SetActive(true);
    frames.StartAnimation();
}

WaitUntil UntilFinished(ImageAnimation& frames) {
    return WaitUntil([frames = Ref(frames)] { return frames->State() == ImageState::NONE; });
}

} // namespace Kit
