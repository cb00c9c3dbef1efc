#pragma once

#include "core/services/Common.h"
#include "engine/content/Bundle.h"

namespace Platform::Core {

/// Finds the current bundle of a game that is being launched: in memory, on disk, with the download queue or on the
/// network, in that order. It moves the overlay's progress up to 35.
///
/// Null means that the game has no bundle to fetch. A failure is logged, and its text is for the player.
Task<Result<std::shared_ptr<Bundle>>> ObtainLaunchBundle(std::string slug, std::string bundleUrl);

} // namespace Platform::Core
