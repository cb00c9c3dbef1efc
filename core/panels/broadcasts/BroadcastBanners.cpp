#include "core/panels/broadcasts/BroadcastBanners.h"

#include "core/panels/shared/PanelTexts.h"
#include "core/services/Services.h"

namespace Platform::Core::BroadcastBanners {

namespace {

constexpr double timeoutSeconds = 15;

/// Holds the downloads under way too.
std::map<std::string, Future<Sprite>> textureCache;

Future<Sprite> Fetch(const std::string& address, std::string_view failureText) {
    const auto [entry, isNew] = textureCache.try_emplace(address);
    const Future<Sprite> banner = entry->second;
    if (!isNew) return banner;

    const auto fail = [=](const std::string& error) {
        PlatformLogger::LogWarning("BroadcastSlideItemView", fmt::format("{} '{}': {}", failureText, address, error));
        textureCache.erase(address);
        banner.Set({});
    };
    const auto decoded = [=](Result<Sprite> picture) {
        if (picture) banner.Set(*std::move(picture));
        else fail(picture.Error());
    };
    HttpRequest request;
    request.url = address;
    request.timeout = timeoutSeconds;
    Http::Send(Forever(), std::move(request), [=](const HttpResponse& response) {
        if (response.IsSuccess()) Sprite::DecodeAsync(Forever(), response.body, decoded, address);
        else fail(response.error);
    });
    return banner;
}

} // namespace

std::string ResolveMediaUrl(const ActiveBroadcastData& broadcast) {
    std::string address = Trim(broadcast.imageUrl);
    if (address.empty()) return {};
    if (!IsWebAddress(address)) {
        address = fmt::format("{}broadcast/qx/{}/{}", ApiConfigTable::Active().CloudFrontBaseUrl(),
                              ResolveEnvironmentFolder(), TrimStart(address, "/"));
    }
    if (broadcast.updatedAt < 1 || ContainsIgnoreCase(address, "v=")) return address;
    return fmt::format("{}{}v={}", address, Contains(address, "?") ? "&" : "?", broadcast.updatedAt);
}

bool IsVideoUrl(std::string_view address) {
    const std::string_view path = address.substr(0, address.find('?'));
    return std::ranges::any_of(std::array{".mp4", ".webm", ".ogg", ".mov"},
                               [path](const char* ending) { return EndsWithIgnoreCase(path, ending); });
}

Future<Sprite> Load(const std::string& address) { return Fetch(address, "Failed to load broadcast image"); }

void PreloadAll(const std::vector<ActiveBroadcastData>& broadcasts) {
    for (const ActiveBroadcastData& broadcast : broadcasts) {
        const std::string address = ResolveMediaUrl(broadcast);
        if (!address.empty() && !IsVideoUrl(address)) Fetch(address, "Preload failed for");
    }
}

} // namespace Platform::Core::BroadcastBanners
