#pragma once

#include "kit/Kit.h"

namespace Kit {

/// A reel's strip turning: from half of `travel` above its place to half below, over and over at `speed`; `onLoop` at
/// each pass.
Tween TurnStrip(Node& strip, float travel, float speed, std::function<void()> onLoop);
/// A reel's strip landing on `rest`: from `drop` above it, past it by `overshoot` in `down` seconds, and back in
/// `back`, on `owner`'s clock.
Tween DropStrip(Component& owner, Node& strip, float rest, float drop, float overshoot, float down, float back);

} // namespace Kit
