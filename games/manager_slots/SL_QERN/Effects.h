#pragma once

// What the bonus scenes are built from.

#include "kit/widgets/FramePictures.h"

namespace Platform::Games::SL_QERN {

using namespace Kit;

/// A hidden rig of the bundle, at its own size.
RigGraphic& BuildSkeletal(Node& parent, std::string name, std::string_view rig, Vec2 at = {});
/// Shows it from its first pose. One that does not loop hides again at its end.
void PlaySkeletal(RigGraphic& graphic, bool loop);
void HideSkeletal(RigGraphic& graphic);

/// The portrait design's width of a stage that may be far wider. What slides in from a side is unseen outside it.
Node& BuildColumn(Node& parent);

/// The angle at which a wheel that turns clockwise from `from` rests on `restAngle`, after so many whole turns.
float LandingAngle(float from, float restAngle, int turns);

} // namespace Platform::Games::SL_QERN
