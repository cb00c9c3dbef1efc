/*
 * Hands one of the two lists to the picture's `ImageAnimation` with its speed and looping, and
 * starts it afresh on each `Play`.
 */
#include "kit/widgets/BorderLights.h"

namespace Kit {

BorderLights& BorderLights::On(Image& picture, BorderLightsOptions options) {
    return picture.GetNode().Add<BorderLights>(picture, std::move(options));
}

BorderLights::BorderLights(Image& picture, BorderLightsOptions options)
    : options(std::move(options)), picture(picture), animation(ImageAnimation::Of(picture)) {}

void BorderLights::Play(bool first) {
    ImageAnimation& frames = *animation;
    frames.StopAnimation();
    frames.textureArray.clear();
    const std::vector<Sprite>& list = first ? options.one : options.two;
    if (list.empty()) {
        Log::Error("Source list is empty!");
        return;
    }
    frames.textureArray = list;
    frames.AnimationSpeed = options.speeds ? (*options.speeds)[first ? 0 : 1] : float(list.size()) - options.speedLess;
    // The comparison also covers the second list: under `SecondOnly` both sides are false for it,
    // so it loops.
    if (options.looping != BorderLooping::Kept)
        frames.doLoopAnimation = (options.looping == BorderLooping::FirstOnly) == first;
    frames.StartAnimation();
}

void BorderLights::Stop() {
    animation->StopAnimation();
    // This follows the stop, which itself puts a first frame on the picture and would otherwise
    // replace the still.
    if (options.still) picture->SetSprite(options.still);
}

} // namespace Kit
