#pragma once

// The bundles that are loaded in this process, by slug in any case, so that a game starts without reading its file
// again. One of them is the active one: that of the game being launched or played.

#include "core/services/Common.h"
#include "engine/content/Bundle.h"

namespace Platform::Core::LoadedBundles {

/// Null when there is none.
std::shared_ptr<Bundle> Find(std::string_view slug);
void Keep(std::string_view slug, std::shared_ptr<Bundle> bundle);
/// Unloads and forgets the slug's bundle, unless it is the active one.
void UnloadCachedBundle(std::string_view slug);

void SetActiveBundle(std::shared_ptr<Bundle> bundle);
void ReleaseActiveBundle();
/// Forgets them all, as the process ends.
void Clear();

} // namespace Platform::Core::LoadedBundles
