#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Kit {

/// How a border's two lists loop.
enum class BorderLooping {
    /// As the animation was set, for both lists.
    Kept,
    /// The second list loops, the first plays once.
    SecondOnly,
    /// The first list loops, the second plays once.
    FirstOnly,
};

struct BorderLightsOptions {
    /// The first list, and the second.
    std::vector<Sprite> one, two;
    /// Each list plays at its number of frames less this, so that both hold more frames than this.
    float speedLess = 5;
    /// Speeds of the first list and the second, whatever their frames, in place of `speedLess`.
    std::optional<std::array<float, 2>> speeds;
    BorderLooping looping = BorderLooping::Kept;
    /// Put back on the picture at a stop; without one the stop shows the first frame of the list last played.
    Sprite still;
};

/// The lights of a border, such as a wheel's or the reels': one of two lists of frames played on its picture. A list
/// that is missing logs an error and leaves the border stopped without frames.
class BorderLights : public Component {
public:
    /// Adds one to the picture's node, which shows what it shows until the first list plays.
    static BorderLights& On(Image& picture, BorderLightsOptions options);
    BorderLights(Image& picture, BorderLightsOptions options);

    /// Stops whatever plays and starts the first list, or the second, from its first frame.
    void Play(bool first);
    void Stop();

    ImageAnimation& Animation() { return *animation; }

private:
    BorderLightsOptions options;
    Ref<Image> picture;
    Ref<ImageAnimation> animation;
};

} // namespace Kit
