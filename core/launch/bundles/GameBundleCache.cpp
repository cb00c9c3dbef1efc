#include "core/launch/bundles/GameBundleCache.h"

#include "core/launch/Addresses.h"
#include "core/launch/bundles/LRUCacheManifest.h"
#include "core/launch/bundles/LoadedBundles.h"
#include "core/services/PlatformLogger.h"

#include <fstream>

namespace Platform::Core::GameBundleCache {
namespace {

namespace fs = std::filesystem;
using PlatformLogger::Log;
using PlatformLogger::LogError;
using PlatformLogger::LogSuccess;
using PlatformLogger::LogWarning;

constexpr std::string_view Tag = "LRUCacheManager";
constexpr std::string_view ManifestName = "lru_manifest.json";

fs::path cacheDirectory;
LRUCacheManifest manifest;

std::string Mebibytes(std::int64_t bytes) { return FormatNumber(float(bytes) / 1024 / 1024, "F2"); }

std::string FileName(std::string_view slug, std::string_view version) {
    return ToLower(slug) + (version.empty() ? "" : ".v.") + std::string(version) + ".bundle";
}

/// The manifest is a file that anybody may have edited, so its names are checked like a server's.
bool HasFile(const LRUBundleEntry& entry) {
    const bool staysInside = fs::path(entry.fileName).filename() == entry.fileName;
    std::error_code ignored;
    return staysInside && fs::is_regular_file(cacheDirectory / entry.fileName, ignored);
}

void DeleteFile(const LRUBundleEntry& entry) {
    if (HasFile(entry)) (void)Files::Remove(cacheDirectory / entry.fileName);
}

/// In place and without a sync, as it is written at every launch: a torn manifest is rebuilt from the files.
void SaveManifest() {
    std::ofstream file(cacheDirectory / ManifestName);
    file << Json(manifest).DumpIndented() << std::flush;
    if (!file) LogWarning(Tag, "Failed to save manifest: " + std::generic_category().message(errno));
}

Result<LRUCacheManifest> ReadManifest() {
    if (!Files::Exists(cacheDirectory / ManifestName)) return LRUCacheManifest();
    const Result<std::string> text = Files::Read(cacheDirectory / ManifestName);
    if (!text) return Failure{text.Error()};
    if (Trim(*text) == "null") return LRUCacheManifest();
    return ParseRecord<LRUCacheManifest>(*text);
}

void LoadManifest() {
    const Result<LRUCacheManifest> stored = ReadManifest();
    if (!stored) LogWarning(Tag, "Corrupted manifest, recreating: " + stored.Error());
    manifest = stored.ValueOr({});

    std::error_code ignored;
    for (const fs::directory_entry& file : fs::directory_iterator(cacheDirectory, ignored)) {
        if (file.path().extension() != ".bundle") continue;
        LRUBundleEntry stray = LRUBundleEntry::OfFile(file.path());
        if (!manifest.Find(stray.slug)) manifest.entries.push_back(std::move(stray));
    }
    std::erase_if(manifest.entries, std::not_fn(HasFile));
    SaveManifest();
}

/// At the first use, and again should the private folder move.
void InitDirectory() {
    const fs::path directory = Files::PrivateFolder() / "game_bundles";
    if (directory == cacheDirectory) return;
    cacheDirectory = directory;
    std::error_code error;
    fs::create_directories(cacheDirectory, error);
    if (error) LogError(Tag, "Failed to initialize cache directory: " + error.message());
    LoadManifest();
}

LRUBundleEntry* FindEntry(std::string_view slug) {
    InitDirectory();
    return IsSafeFileName(slug) ? manifest.Find(slug) : nullptr;
}

void Remove(const LRUBundleEntry& entry) {
    DeleteFile(entry);
    LoadedBundles::UnloadCachedBundle(entry.slug);
    manifest.entries.erase(manifest.entries.begin() + (&entry - manifest.entries.data()));
}

void EnforceQuota(std::int64_t incomingBytes) {
    if (manifest.entries.empty()) return;
    const auto isFull = [&] {
        return manifest.TotalBytes() + incomingBytes > MaxStorageBytes ||
               std::ssize(manifest.entries) >= MaxCachedBundles;
    };
    while (!manifest.entries.empty() && isFull()) {
        const LRUBundleEntry& oldest = *std::ranges::min_element(manifest.entries, {}, &LRUBundleEntry::LastAccessUtc);
        Log(Tag, fmt::format("Storage quota exceeded. Evicting oldest bundle: '{}' ({} MB, last played {})",
                             oldest.slug, Mebibytes(oldest.fileSizeBytes), oldest.lastAccessUtcIso));
        Remove(oldest);
    }
    SaveManifest();
}

void RecordStored(const std::string& slug, const std::string& version, std::int64_t size) {
    LRUBundleEntry* entry = manifest.Find(slug);
    if (!entry) entry = &manifest.entries.emplace_back(LRUBundleEntry{.slug = ToLower(slug)});
    entry->fileName = FileName(slug, version);
    entry->version = version.empty() ? std::nullopt : std::optional(version);
    entry->fileSizeBytes = size;
    entry->SetLastAccessUtc(Clock::Now());
    SaveManifest();
    LogSuccess(Tag, fmt::format("Cached bundle for '{}' (version: {}, {} MB) on disk.", slug,
                                FirstNotEmpty({version, "none"}), Mebibytes(size)));
}

} // namespace

bool HasBundle(std::string_view slug) { return !GetBundlePath(slug).empty(); }

bool HasBundleVersion(std::string_view slug, std::string_view version) {
    return !version.empty() && HasBundle(slug) && EqualsIgnoreCase(GetCachedVersion(slug), version);
}

std::string GetBundlePath(std::string_view slug) {
    if (!IsSafeFileName(slug)) return "";
    const LRUBundleEntry* entry = FindEntry(slug);
    if (entry && HasFile(*entry)) return cacheDirectory / entry->fileName;

    const fs::path legacy = cacheDirectory / FileName(slug, "");
    if (!Files::Exists(legacy)) return "";
    if (!entry) {
        LRUBundleEntry& adopted = manifest.entries.emplace_back(LRUBundleEntry::OfFile(legacy));
        adopted.slug = ToLower(slug);
        adopted.version.reset();
        SaveManifest();
    }
    return legacy;
}

std::string GetCachedVersion(std::string_view slug) {
    const LRUBundleEntry* entry = FindEntry(slug);
    return entry ? entry->version.value_or("") : "";
}

Task<std::shared_ptr<Bundle>> TryLoadBundle(std::string slug) {
    const std::string path = GetBundlePath(slug);
    if (path.empty()) co_return nullptr;
    const Result<std::shared_ptr<Bundle>> bundle = co_await Bundle::FromFileInBackground(path);
    if (!bundle) {
        LogWarning(Tag, fmt::format("Corrupted bundle file on disk for '{}'. Evicting. ({})", slug, bundle.Error()));
        DeleteBundle(slug);
        co_return nullptr;
    }
    RecordAccess(slug);
    LogSuccess(Tag, fmt::format("Loaded '{}' from disk cache: {}", slug, path));
    co_return *bundle;
}

Future<bool> SaveBundle(std::string slug, std::string version, std::string bytes) {
    const Future<bool> stored;
    if (bytes.empty() || !IsSafeFileName(slug) || (!version.empty() && !IsSafeFileName(version))) {
        stored.Set(false);
        return stored;
    }
    InitDirectory();
    const std::int64_t size = std::ssize(bytes);
    EnforceQuota(size);
    const std::string fileName = FileName(slug, version);
    if (const LRUBundleEntry* older = manifest.Find(slug); older && older->fileName != fileName) DeleteFile(*older);

    Workers::Run(
        Forever(), [path = cacheDirectory / fileName, bytes = std::move(bytes)] { return Files::Write(path, bytes); },
        [=](const Result<>& written) {
            if (written) RecordStored(slug, version, size);
            else LogError(Tag, fmt::format("Failed to save bundle for '{}': {}", slug, written.Error()));
            stored.Set(bool(written));
        });
    return stored;
}

void RecordAccess(std::string_view slug) {
    LRUBundleEntry* entry = FindEntry(slug);
    if (!entry) return;
    entry->SetLastAccessUtc(Clock::Now());
    SaveManifest();
}

void DeleteBundle(std::string_view slug) {
    const LRUBundleEntry* entry = FindEntry(slug);
    if (!entry) return;
    Remove(*entry);
    SaveManifest();
    Log(Tag, fmt::format("Deleted bundle '{}' from disk cache.", slug));
}

void ClearAll() {
    InitDirectory();
    std::error_code error;
    fs::remove_all(cacheDirectory, error);
    if (!error) fs::create_directories(cacheDirectory, error);
    if (error) return LogError(Tag, "Failed to clear cache: " + error.message());
    manifest = {};
    SaveManifest();
    Log(Tag, "Cleared all on-disk bundle caches.");
}

std::int64_t GetTotalUsageBytes() {
    InitDirectory();
    return manifest.TotalBytes();
}

int GetCachedBundleCount() {
    InitDirectory();
    return int(manifest.entries.size());
}

} // namespace Platform::Core::GameBundleCache
