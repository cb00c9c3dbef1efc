#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_JEZU {

using namespace Engine;

/// The game's interface animations; each starts one tween on the element and gives it.
namespace TweenUIManager {

/// From nothing to full size, overshooting a little.
Tween PopIn(Node& element, float seconds);
/// Shrinks to nothing, drawing back first.
Tween PopOut(Node& element, float seconds);
/// From nothing to full size, bouncing.
Tween BounceIn(Node& element, float seconds);
/// Jumps in place `jumps` times, `power` high.
Tween Jump(Node& element, float power, int jumps, float seconds);
/// To that angle about "X", "Y" or "Z" (in any case), the others 0, however many turns away; another axis does
/// nothing.
Tween RotateUI(Node& element, std::string_view axis, float seconds, float angle);

} // namespace TweenUIManager

} // namespace Platform::Games::SL_JEZU
