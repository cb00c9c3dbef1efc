#include "core/launch/bundles/LRUCacheManifest.h"

namespace Platform::Core {

LRUBundleEntry LRUBundleEntry::OfFile(const Files::Path& file) {
    constexpr std::string_view versionMark = ".v.";
    const std::string stem = file.stem().string();
    LRUBundleEntry entry{.slug = ToLower(stem), .fileName = file.filename().string()};
    if (const std::size_t mark = entry.slug.find(versionMark); mark != std::string::npos && mark > 0) {
        entry.version = stem.substr(mark + versionMark.size());
        entry.slug.resize(mark);
    }

    std::error_code error;
    if (const auto size = std::filesystem::file_size(file, error); !error) entry.fileSizeBytes = std::int64_t(size);
    if (const auto written = std::filesystem::last_write_time(file, error); !error) {
        entry.SetLastAccessUtc(std::chrono::floor<TimePoint::duration>(std::chrono::file_clock::to_sys(written)));
    }
    return entry;
}

TimePoint LRUBundleEntry::LastAccessUtc() const {
    const std::optional<IsoTime> time = ParseIsoTime(lastAccessUtcIso);
    return time ? time->utc : TimePoint::min();
}

void LRUBundleEntry::SetLastAccessUtc(TimePoint time) {
    lastAccessUtcIso = FormatDate(time, "yyyy-MM-dd'T'HH:mm:ss.fffffff'Z'");
}

LRUBundleEntry* LRUCacheManifest::Find(std::string_view slug) {
    for (LRUBundleEntry& entry : entries) {
        if (EqualsIgnoreCase(entry.slug, slug)) return &entry;
    }
    return nullptr;
}

std::int64_t LRUCacheManifest::TotalBytes() const {
    std::int64_t total = 0;
    for (const LRUBundleEntry& entry : entries) total += entry.fileSizeBytes;
    return total;
}

} // namespace Platform::Core
