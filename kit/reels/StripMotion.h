#pragma once

#include "kit/Kit.h"

namespace Kit {

/// A reel's strip turning: from half of `travel` above its place to half below, over and over at `speed`; `onLoop` at
/// each pass.
Tween TurnStrip(Node& strip, float travel, float speed, std::function<void()> onLoop);
/// A reel's strip landing on `rest`: from `drop` above it, past it by `overshoot` in `down` seconds, and back in
/// `back`, on `owner`'s clock.
Tween DropStrip(Component& owner, Node& strip, float rest, float drop, float overshoot, float down, float back);
/// Drums that turn away from the light toward the top and the bottom of `area`: a band `height` high along each edge,
/// `shade` at the edge and clear toward the middle.
void ShadeDrums(Node& area, Color shade, float height);

} // namespace Kit
