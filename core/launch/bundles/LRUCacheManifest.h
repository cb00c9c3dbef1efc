#pragma once

#include "core/services/Common.h"
#include "engine/os/Files.h"

namespace Platform::Core {

struct LRUBundleEntry {
    /// Describes a file by its name, "<slug>.bundle" or "<slug>.v.<version>.bundle", its size and its age.
    static LRUBundleEntry OfFile(const Files::Path& file);

    /// An unreadable time is the earliest, so that the entry is evicted first.
    TimePoint LastAccessUtc() const;
    void SetLastAccessUtc(TimePoint time);

    std::string slug;
    std::optional<std::string> version;
    std::string fileName;
    std::int64_t fileSizeBytes = 0;
    std::string lastAccessUtcIso;
};
RECORD(LRUBundleEntry, slug, version, fileName, fileSizeBytes, lastAccessUtcIso)

/// The index of the bundle cache. The order of the entries breaks ties in eviction.
struct LRUCacheManifest {
    /// In any case; null when there is none.
    LRUBundleEntry* Find(std::string_view slug);
    std::int64_t TotalBytes() const;

    std::vector<LRUBundleEntry> entries;
};
RECORD(LRUCacheManifest, entries)

} // namespace Platform::Core
