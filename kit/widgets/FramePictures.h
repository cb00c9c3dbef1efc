#pragma once

// Pictures that play a sequence of the bundle now and then, and are hidden in between.

#include "kit/widgets/ImageAnimation.h"

namespace Kit {

/// A hidden picture that plays the sequence of its sprite's name.
ImageAnimation& BuildFrames(Node& parent, std::string name, const PictureOptions& picture, bool loop);
/// Shows it and starts it from its first frame.
void PlayFrames(ImageAnimation& frames);
/// Until a run that does not loop has ended, or the animation was stopped.
WaitUntil UntilFinished(ImageAnimation& frames);

} // namespace Kit
