#include "core/launch/bundles/BundleTransfer.h"

#include "core/launch/bundles/GameBundleCache.h"
#include "core/launch/bundles/PlatformBundleUtils.h"

namespace Platform::Core::BundleTransfer {
namespace {

/// Waits until the transfer is done, telling `progress` how far it has come in every frame. False when it went
/// `StallSeconds` of real time without a byte, and was aborted.
Task<bool> Finish(HttpTransfer transfer, std::function<void(float)> progress) {
    std::uint64_t bytes = 0;
    double lastByteAt = Clock::RealTime();
    while (!transfer.IsDone()) {
        if (progress) progress(transfer.DownloadProgress());
        if (transfer.BytesReceived() != bytes) {
            bytes = transfer.BytesReceived();
            lastByteAt = Clock::RealTime();
        } else if (Clock::RealTime() - lastByteAt >= StallSeconds) {
            transfer.Abort();
            co_return false;
        }
        co_await NextFrame();
    }
    co_return true;
}

} // namespace

Task<Result<std::string>> FetchVersion(std::string versionFileUrl) {
    const Object whileAwaited;
    const HttpTransfer transfer = Http::Get(whileAwaited, versionFileUrl);
    if (!co_await Finish(transfer, {})) co_return Failure{std::string(StalledError)};
    const HttpResponse& response = transfer.Response();
    if (!response.IsSuccess()) co_return Failure{response.error};
    co_return PlatformBundleUtils::ParseRemoteVersion(response.body);
}

bool IsCached(std::string_view slug, std::string_view version) {
    return version.empty() ? GameBundleCache::HasBundle(slug) : GameBundleCache::HasBundleVersion(slug, version);
}

Task<Result<Download>> Fetch(std::string url, std::function<void(float)> progress) {
    const Object whileAwaited;
    const HttpTransfer transfer = Http::Get(whileAwaited, url);
    if (!co_await Finish(transfer, std::move(progress))) co_return Failure{std::string(StalledError)};
    const HttpResponse& response = transfer.Response();
    if (!response.IsSuccess()) co_return Failure{response.error};
    co_return Download{response.body, ParseInt64(response.Header("Content-Length")).value_or(0)};
}

} // namespace Platform::Core::BundleTransfer
