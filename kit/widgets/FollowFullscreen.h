#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Calls `show` with the platform's full-screen state now, and whenever that changes while `owner` lives. Without
/// `readsNow` the first call takes the window as not full screen, whatever it is, until the platform reports it.
void FollowFullscreen(Owner owner, std::function<void(bool)> show, bool readsNow = true);

} // namespace Kit
