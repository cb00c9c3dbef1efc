#pragma once

#include "Messages.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_QEJU {

/// The frame animation of an image, added when it has none. A start only rewinds what is stopped, and a pass that
/// ends stays playing, complete, until it is stopped: `Replay` stops and starts it.
ImageAnimation& FramesOf(Image& image);
/// Stopped, given a sequence of the bundle at one of this game's speeds (each frame shows for frames / 24 / `speed`
/// seconds; without one, at the rate it was drawn for), and started from its first frame.
ImageAnimation& Load(Image& image, std::string_view sequence, std::optional<float> speed, bool loop);
/// From its first frame again, whatever it was doing.
void Replay(ImageAnimation& frames);
/// Stopped on its first frame, which it keeps showing; a start then plays it again.
void ResetImageState(ImageAnimation& frames);
/// Until a pass has ended since the last start, or it was stopped.
WaitUntil UntilComplete(ImageAnimation& frames);

} // namespace Platform::Games::SL_QEJU
