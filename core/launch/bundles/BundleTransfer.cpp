#include "core/launch/bundles/BundleTransfer.h"

#include "core/launch/bundles/GameBundleCache.h"
#include "core/launch/bundles/PlatformBundleUtils.h"

namespace Platform::Core::BundleTransfer {

Task<Result<std::string>> FetchVersion(std::string versionFileUrl) {
    const Object whileAwaited;
    const HttpResponse response = co_await Http::Get(whileAwaited, versionFileUrl);
    if (!response.IsSuccess()) co_return Failure{response.error};
    co_return PlatformBundleUtils::ParseRemoteVersion(response.body);
}

bool IsCached(std::string_view slug, std::string_view version) {
    return version.empty() ? GameBundleCache::HasBundle(slug) : GameBundleCache::HasBundleVersion(slug, version);
}

Task<Result<Download>> Fetch(std::string url, std::function<void(float)> progress) {
    const Object whileAwaited;
    const HttpTransfer transfer = Http::Get(whileAwaited, url);
    while (!transfer.IsDone()) {
        progress(transfer.DownloadProgress());
        co_await NextFrame();
    }
    const HttpResponse& response = transfer.Response();
    if (!response.IsSuccess()) co_return Failure{response.error};
    co_return Download{response.body, ParseInt64(response.Header("Content-Length")).value_or(0)};
}

} // namespace Platform::Core::BundleTransfer
