/*
 * Turns a broadcast's image address into a full one and fetches each such picture once for the
 * process. Fetch answers from the cache, joins a download under way or starts one; a download
 * passes through HTTP and a decoding check on a worker before it enters the cache. The resolved
 * address is the key throughout, so a new revision is a new picture. Neither map has a lock, so
 * calls and callbacks must stay on one thread; the worker sees just the file.
 */
#include "core/panels/broadcasts/BroadcastBanners.h"

#include "core/panels/shared/PanelTexts.h"
#include "core/services/Services.h"

namespace Platform::Core::BroadcastBanners {

namespace {

constexpr double timeoutSeconds = 15;

/// A banner that has been downloaded and found to decode: its file, and its pixels while something shows them.
struct Banner {
    // Shared with the texture's decoder, which can therefore run long after the download.
    std::shared_ptr<const std::string> file;
    Vec2 size;
    // Weak, so that the cache does not keep pixels alive; it expires with the last sprite that
    // holds the texture.
    std::weak_ptr<Texture> shown;
};
std::map<std::string, Banner> banners;
/// The downloads under way.
std::map<std::string, Future<Sprite>> downloads;

/// The same picture while something holds it; after that, one to be decoded from its file again.
Sprite SpriteOf(Banner& banner, const std::string& address) {
    std::shared_ptr<Texture> texture = banner.shown.lock();
    if (!texture) {
        texture = Texture::CreateReloadable(int(banner.size.x), int(banner.size.y),
                                            [file = banner.file] { return Bitmap::Decode(*file); });
        banner.shown = texture;
    }
    return Sprite(std::move(texture), address);
}

// The failure text is kept as a view until the download ends, so it must outlive it, as the
// callers' literals do. Those who join a download get the first caller's text in the log.
Future<Sprite> Fetch(const std::string& address, std::string_view failureText) {
    if (const auto known = banners.find(address); known != banners.end()) {
        const Future<Sprite> ready;
        ready.Set(SpriteOf(known->second, address));
        return ready;
    }
    const auto [entry, isNew] = downloads.try_emplace(address);
    // A copy shares its state with the entry, so it can still be set after the entry is erased.
    const Future<Sprite> banner = entry->second;
    if (!isNew) return banner;

    // The entry goes before the future is set, so whoever asks again on hearing of the failure
    // starts a new download.
    const auto fail = [=](const std::string& error) {
        PlatformLogger::LogWarning("BroadcastSlideItemView", fmt::format("{} '{}': {}", failureText, address, error));
        downloads.erase(address);
        banner.Set({});
    };
    // Decoded once on a worker to be sure of it; the pixels are let go of there.
    const auto check = [](std::shared_ptr<const std::string> file) {
        return [file = std::move(file)]() -> Result<Vec2> {
            const Result<Bitmap> bitmap = Bitmap::Decode(*file);
            if (!bitmap) return Failure{bitmap.Error()};
            return Vec2(bitmap->width, bitmap->height);
        };
    };
    HttpRequest request;
    request.url = address;
    request.timeout = timeoutSeconds;
    Http::Send(Forever(), std::move(request), [=](const HttpResponse& response) {
        if (!response.IsSuccess()) return fail(response.error);
        auto file = std::make_shared<const std::string>(response.body);
        Workers::Run(Forever(), check(file), [=](const Result<Vec2>& size) {
            if (!size) return fail(size.Error());
            downloads.erase(address);
            // Stored before the future is set, so the next to ask finds it. The reference stays
            // valid because a std::map does not move its elements.
            Banner& stored = banners.insert_or_assign(address, Banner{file, *size, {}}).first->second;
            banner.Set(SpriteOf(stored, address));
        });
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
    // Without a "?" find gives npos, and substr then keeps the whole address.
    const std::string_view path = address.substr(0, address.find('?'));
    return std::ranges::any_of(std::array{".mp4", ".webm", ".ogg", ".mov"},
                               [path](const char* ending) { return EndsWithIgnoreCase(path, ending); });
}

Future<Sprite> Load(const std::string& address) { return Fetch(address, "Failed to load broadcast image"); }

void PreloadAll(const std::vector<ActiveBroadcastData>& broadcasts) {
    for (const ActiveBroadcastData& broadcast : broadcasts) {
        const std::string address = ResolveMediaUrl(broadcast);
        // The future is dropped on purpose: the download belongs to the process, not to the
        // caller.
        if (!address.empty() && !IsVideoUrl(address)) Fetch(address, "Preload failed for");
    }
}

} // namespace Platform::Core::BroadcastBanners
