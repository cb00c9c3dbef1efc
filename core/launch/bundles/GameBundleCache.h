#pragma once

// The downloaded bundles, kept between runs in "game_bundles" under the private folder. The least recently used one
// makes room for a new one. Slugs are compared in any case; one that could lead out of the folder is never cached.
// Main thread only: the bundles' bytes are read and written on workers, which touch nothing else.

#include "core/services/Common.h"
#include "engine/content/Bundle.h"

namespace Platform::Core::GameBundleCache {

inline std::int64_t MaxStorageBytes = 500 * 1024 * 1024;
inline int MaxCachedBundles = 15;

bool HasBundle(std::string_view slug);
/// A bundle that was stored without a version matches none.
bool HasBundleVersion(std::string_view slug, std::string_view version);
/// These two are empty when there is none.
std::string GetBundlePath(std::string_view slug);
std::string GetCachedVersion(std::string_view slug);

/// Records the access. Null when there is no file, or when it does not load; it is then deleted.
Task<std::shared_ptr<Bundle>> TryLoadBundle(std::string slug);
/// Evicts at once, and tells later whether the bundle was stored. It runs to its end whether or not it is awaited.
Future<bool> SaveBundle(std::string slug, std::string version, std::string bytes);
void RecordAccess(std::string_view slug);
/// From the disk, and from memory unless its game is running.
void DeleteBundle(std::string_view slug);
void ClearAll();

std::int64_t GetTotalUsageBytes();
int GetCachedBundleCount();

} // namespace Platform::Core::GameBundleCache
