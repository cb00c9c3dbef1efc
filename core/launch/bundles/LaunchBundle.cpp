#include "core/launch/bundles/LaunchBundle.h"

#include "core/launch/Addresses.h"
#include "core/launch/LaunchRequest.h"
#include "core/launch/LobbyHandOver.h"
#include "core/launch/bundles/BundleTransfer.h"
#include "core/launch/bundles/GameBundleCache.h"
#include "core/launch/bundles/GameDownloadManager.h"
#include "core/launch/bundles/LoadedBundles.h"
#include "core/launch/bundles/PlatformBundleUtils.h"
#include "core/services/PlatformLogger.h"

namespace Platform::Core {
namespace {

using BundlePtr = std::shared_ptr<Bundle>;

constexpr const char* LoadingAssets = "Loading game assets...";

void Note(const std::string& message) { PlatformLogger::Log(LauncherTag, message); }

Failure Fail(const std::string& logged, std::string shown) {
    PlatformLogger::LogError(LauncherTag, logged);
    return {std::move(shown)};
}

/// Empty when it cannot be had.
Task<std::string> CheckVersion(std::string versionFileUrl) {
    Note("[VERSION CHECK] Fetching version.json from: " + WithoutQuery(versionFileUrl));
    co_await LobbyHandOver::AnimateProgress(0, 10, "Checking game version...", 0.15f);
    const Result<std::string> version = co_await BundleTransfer::FetchVersion(versionFileUrl);
    if (!version) {
        PlatformLogger::LogWarning(
            LauncherTag, fmt::format("Failed to fetch version.json ({}). Attempting cached fallback if available.",
                                     version.Error()));
    } else if (version->empty()) {
        PlatformLogger::LogWarning(LauncherTag, "version.json returned empty version string.");
    }
    co_return version.ValueOr("");
}

Task<BundlePtr> FromDisk(std::string slug) {
    const BundlePtr bundle = co_await GameBundleCache::TryLoadBundle(slug);
    if (bundle) LoadedBundles::Keep(slug, bundle);
    co_return bundle;
}

Task<BundlePtr> FromCache(std::string slug, std::string version) {
    if (!BundleTransfer::IsCached(slug, version)) {
        Note(fmt::format("Bundle for '{}' requires download/update to v{}...", slug,
                         FirstNotEmpty({version, "latest"})));
        if (LoadedBundles::Find(slug)) {
            Note(fmt::format("Unloading outdated in-memory bundle for '{}' before downloading v{}...", slug, version));
            LoadedBundles::UnloadCachedBundle(slug);
        }
        co_return nullptr;
    }

    const std::string named = fmt::format("Bundle for '{}' (v{})", slug, FirstNotEmpty({version, "cached"}));
    BundlePtr bundle = LoadedBundles::Find(slug);
    float from = 10;
    if (bundle) {
        Note(named + " found in memory cache — skipping download.");
        GameBundleCache::RecordAccess(slug);
    } else {
        Note(named + " found on disk in LRU cache — loading without download.");
        co_await LobbyHandOver::AnimateProgress(10, 25, LoadingAssets, 0.2f);
        bundle = co_await FromDisk(slug);
        if (!bundle) co_return nullptr;
        PlatformLogger::LogSuccess(
            LauncherTag,
            fmt::format("Bundle for '{}' loaded from LRU disk asynchronously and stored in session cache.", slug));
        from = 25;
    }
    // Active from here on, so that a download that ends meanwhile cannot evict it from memory.
    LoadedBundles::SetActiveBundle(bundle);
    co_await LobbyHandOver::AnimateProgress(from, 35, LoadingAssets, from == 10 ? 0.25f : 0.2f);
    co_return bundle;
}

Task<BundlePtr> FromDownloadQueue(std::string slug, std::string version) {
    const Ref<GameDownloadManager> queue = GameDownloadManager::Instance();
    if (!queue || !queue->IsDownloading(slug)) co_return nullptr;
    Note(fmt::format("Bundle for '{}' is already downloading via GameDownloadManager. Awaiting completion...", slug));
    while (queue->IsDownloading(slug)) {
        LobbyHandOver::SetProgress(10 + 0.25f * queue->GetProgress(slug), LoadingAssets);
        co_await NextFrame();
    }
    if (const BundlePtr bundle = LoadedBundles::Find(slug)) co_return bundle;
    // After a failed update the file on disk is still the outdated one.
    if (!BundleTransfer::IsCached(slug, version)) co_return nullptr;
    co_return co_await FromDisk(slug);
}

Task<Result<BundlePtr>> FromNetwork(std::string slug, std::string version, std::string url) {
    const std::string shownVersion = FirstNotEmpty({version, "latest"});
    Note(fmt::format("Downloading bundle v{} from: {}", shownVersion, WithoutQuery(url)));
    Result<BundleTransfer::Download> download = co_await BundleTransfer::Fetch(
        url, [](float done) { LobbyHandOver::SetProgress(10 + 25 * done, LoadingAssets); });
    if (!download) {
        co_return Fail(fmt::format("Failed to download bundle from '{}': {}", WithoutQuery(url), download.Error()),
                       "Failed to download game assets: " + download.Error());
    }
    if (!download->IsWhole()) {
        co_return Fail(fmt::format("Downloaded bundle failed size verification (got {} bytes, expected {} bytes).",
                                   download->bytes.size(), download->expectedBytes),
                       "Downloaded game assets failed integrity verification. Please try again.");
    }

    co_await GameBundleCache::SaveBundle(slug, version, std::move(download->bytes));
    const BundlePtr bundle = co_await FromDisk(slug);
    if (!bundle) {
        GameBundleCache::DeleteBundle(slug);
        co_return Fail(fmt::format("Downloaded bundle for '{}' is corrupt and failed to load.", slug),
                       "Game assets are corrupt or incomplete. Please try again.");
    }
    PlatformLogger::LogSuccess(LauncherTag, fmt::format("Bundle v{} downloaded, saved and loaded.", shownVersion));
    co_return bundle;
}

} // namespace

Task<Result<BundlePtr>> ObtainLaunchBundle(std::string slug, std::string bundleUrl) {
    std::string url = PlatformBundleUtils::CleanUrl(bundleUrl);
    const bool isVersioned = PlatformBundleUtils::IsVersionJsonUrl(url);
    std::string version;
    if (isVersioned) version = co_await CheckVersion(url);
    if (!version.empty()) {
        url = PlatformBundleUtils::BuildVersionedBundleUrl(url, slug, version);
        PlatformLogger::LogSuccess(LauncherTag,
                                   fmt::format("Version Check -> Remote: {} | Local: {} | Target URL: {}", version,
                                               FirstNotEmpty({GameBundleCache::GetCachedVersion(slug), "None"}), url));
    }

    if (const BundlePtr cached = co_await FromCache(slug, version)) co_return cached;
    if (const BundlePtr queued = co_await FromDownloadQueue(slug, version)) co_return queued;
    if (isVersioned && version.empty()) {
        co_return Fail(
            fmt::format("Cannot launch '{}': version.json check failed and no cached bundle is available.", slug),
            "Failed to verify game version. Please check your connection and try again.");
    }
    if (!StartsWithIgnoreCase(url, "http")) co_return BundlePtr();
    co_return co_await FromNetwork(slug, version, url);
}

} // namespace Platform::Core
