#pragma once

#include "engine/Engine.h"

/// The player's switch for decorative motion. The settings panel flips it; the lobby and the backdrops follow it.
namespace Platform::Core::AnimationsSwitch {

bool AreAnimationsEnabled();
/// Stores the choice, then tells the listeners.
void SetAnimationsEnabled(bool enabled);
Engine::Event<bool>& OnAnimationsToggled();

} // namespace Platform::Core::AnimationsSwitch
