/*
 * Loads pictures by address and shares each load among the callers that ask for it meanwhile.
 * `Request` enters the address in `pendingCallbacks`, then reads the disk or queues a download;
 * both ways end in `Dispatch`, which fills the memory cache and answers the waiting callbacks.
 * File work and decoding go to workers, while the maps, the queue and the slot counter are touched
 * on the main thread, without locks. The cache holds textures weakly, except for those that the
 * disk could not keep.
 */
#include "core/launch/media/GameThumbnailManager.h"

#include "core/launch/Addresses.h"
#include "core/launch/LobbyHandOver.h"
#include "core/services/PlatformLogger.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureStorage.h"

#include <malloc.h>

namespace Platform::Core {
namespace {

constexpr std::string_view Tag = "GameThumbnailManager";
constexpr double TimeoutSeconds = 15;

bool IsUnsupported(std::string_view url) {
    const std::string extension = ToLower(ExtensionOf(url));
    return extension == ".avif" || extension == ".webm";
}

Files::Path DiskPath(std::string_view url) {
    // The hash covers the address as given, query and case included, so "?v=1" and "?v=2" get
    // separate files. The memory cache ignores case but this name does not, which is why an entry
    // remembers its original address.
    const std::string name = Crypto::ToHex(Crypto::Md5(url)) + FirstNotEmpty({ToLower(ExtensionOf(url)), ".png"});
    return Files::PrivateFolder() / "thumbnails" / name;
}

/// A picture of the disk cache whose pixels are read from its file when they are first wanted. Until then it costs
/// no memory for its pixels, as the art of a bundle does.
std::shared_ptr<Texture> FromDisk(const Files::Path& path, Vec2 size) {
    const auto decode = [path]() -> Result<Bitmap> {
        const Result<std::string> file = Files::Read(path);
        if (!file) return Failure{file.Error()};
        return Bitmap::Decode(*file);
    };
    return Texture::CreateReloadable(int(size.x), int(size.y), decode);
}

Result<Vec2> SizeOf(std::string_view bytes) {
    const Result<PictureHeader> header = PictureHeader::Read(bytes);
    if (!header) return Failure{header.Error()};
    // The header is enough to refuse a huge picture before memory is spent on its pixels. The
    // sides are tested first, so the product is taken of two bounded numbers.
    if (header->width > Bitmap::maxSide || header->height > Bitmap::maxSide ||
        header->width * header->height > Bitmap::maxPixels)
        return Failure{fmt::format("the picture is too large ({}x{})", header->width, header->height)};
    return Vec2(header->width, header->height);
}

struct Loaded {
    Sprite sprite;
    /// Whether the disk has it, to be read again once nothing holds the sprite.
    bool onDisk = false;
};

/// What a worker made of a picture's bytes.
struct Made {
    Result<Loaded> loaded;
    /// Why a download could not be kept on the disk; its sprite then holds its pixels.
    std::string unwritten;
};

/// Runs `make` on a worker, and tells on the main thread what went wrong.
Future<Loaded> OnWorker(Files::Path path, std::function<Made()> make) {
    const Future<Loaded> loaded;
    Workers::Run(Forever(), std::move(make), [loaded, path = std::move(path)](Made made) {
        if (!made.unwritten.empty())
            PlatformLogger::LogWarning(
                Tag, fmt::format("Failed to write disk cache to '{}': {}", path.string(), made.unwritten));
        if (!made.loaded)
            PlatformLogger::LogWarning(Tag, "Failed to decode texture from bytes: " + made.loaded.Error());
        // A failure sets an empty `Loaded` instead of leaving the future unset, since the routine
        // that awaits it must resume to answer its callers.
        loaded.Set(made.loaded ? *std::move(made.loaded) : Loaded());
    });
    return loaded;
}

Future<Loaded> ReadFromDisk(const Files::Path& path, std::string name) {
    return OnWorker(path, [path, name = std::move(name)]() -> Made {
        const Result<std::string> bytes = Files::Read(path);
        if (!bytes) return {Failure{bytes.Error()}};
        const Result<Vec2> size = SizeOf(*bytes);
        if (!size) return {Failure{size.Error()}};
        return {Loaded{Sprite(FromDisk(path, *size), name), true}};
    });
}

/// A download is decoded once, to be sure of it, and kept on the disk, to be decoded again from there when it is
/// wanted. One that the disk cannot keep holds its pixels.
Future<Loaded> StoreDownload(const Files::Path& path, std::string bytes, std::string name) {
    return OnWorker(path, [path, bytes = std::move(bytes), name = std::move(name)]() -> Made {
        Result<Bitmap> bitmap = Bitmap::Decode(bytes);
        if (!bitmap) return {Failure{bitmap.Error()}};
        if (const Result<> written = Files::Write(path, bytes); !written)
            return {Loaded{Sprite::FromBitmap(*std::move(bitmap), name)}, written.Error()};
        const Vec2 size(bitmap->width, bitmap->height);
        return {Loaded{Sprite(FromDisk(path, size), name), true}};
    });
}

} // namespace

bool GameThumbnailManager::HasSprite(std::string_view url) {
    const Ref<GameThumbnailManager> manager = Instance();
    return manager && manager->memoryCache.contains(ToLower(Trim(url)));
}

Sprite GameThumbnailManager::GetSprite(std::string_view address) {
    const Ref<GameThumbnailManager> manager = Instance();
    if (!manager) return {};
    const auto entry = manager->memoryCache.find(ToLower(Trim(address)));
    if (entry == manager->memoryCache.end()) return {};
    Cached& cached = entry->second;
    if (cached.kept) return cached.kept;
    std::shared_ptr<Texture> texture = cached.shown.lock();
    // The texture is gone once its last holder let go, so a new one is made over the same file.
    // Storing it weakly lets the next caller share it without the cache keeping it alive.
    if (!texture) cached.shown = texture = FromDisk(DiskPath(cached.address), cached.size);
    return Sprite(std::move(texture), cached.address);
}

void GameThumbnailManager::LoadThumbnail(std::string_view address, Owner owner, Callback done, bool highPriority) {
    const std::string url = Trim(address);
    const Sprite cached = GetSprite(url);
    if (cached || url.empty() || IsUnsupported(url)) {
        // These cases answer inside the call: a cached picture with its sprite, an empty or
        // unsupported address with an empty one.
        if (done) done(cached);
        return;
    }
    GameThumbnailManager& manager = *Instance();
    // `Request` has to come first, because it creates the entry that `at` looks up; `at` throws
    // when there is none.
    manager.Request(url, highPriority);
    if (done) manager.pendingCallbacks.at(ToLower(url)).Add(std::move(owner), std::move(done));
    manager.StartDownloads();
}

void GameThumbnailManager::PreloadAll(std::vector<std::string> urls) {
    GameThumbnailManager& manager = *Instance();
    manager.RestartRoutine(manager.preloadRoutine, manager.Preload(std::move(urls)));
}

void GameThumbnailManager::ClearCache() {
    const Ref<GameThumbnailManager> manager = Instance();
    if (!manager) return;
    manager->StopAllRoutines();
    manager->memoryCache.clear();
    manager->pendingCallbacks.clear();
    manager->downloadQueue.clear();
    // A stopped `Download` does not get to give its slot back, so the counter is reset by hand.
    // That is right only because the routines were stopped first; one still running would later
    // take it below zero.
    manager->activeDownloads = 0;
    PlatformLogger::Log(Tag, "Thumbnail memory cache cleared and GPU textures destroyed.");
}

void GameThumbnailManager::DecodeAhead(const Sprite& sprite) {
    if (!sprite || !Renderer::IsOnScreen()) return;
    // The captured texture stays alive until the worker is done, even if the sprite is dropped
    // meanwhile.
    Workers::Post(Forever(), [texture = sprite.GetTexture()] { texture->Decode(); });
}

void GameThumbnailManager::SetAside() {
    // Holders must let go before the routine starts, or there would be nothing to give back.
    OnSetAside.Raise();
    const Ref<GameThumbnailManager> manager = Instance();
    if (manager) manager->RestartRoutine(manager->memoryReturn, manager->GiveBackMemory());
}

void GameThumbnailManager::TakeBack() { OnTakenBack.Raise(); }

void GameThumbnailManager::Request(const std::string& url, bool highPriority) {
    // The entry marks the address as under way even when no callback is added, as in a preload. A
    // second request therefore starts no second load.
    const bool isNew = pendingCallbacks.try_emplace(ToLower(url)).second;
    if (!isNew) {
        const auto queued = std::ranges::find(downloadQueue, ToLower(url), ToLower);
        // Moves the address to the front and keeps the order of the rest: with "urgent, late,
        // promoted" queued, asking for "promoted" gives "promoted, urgent, late". An address that
        // is not queued is already being downloaded or read, and there is nothing to move.
        if (highPriority && queued != downloadQueue.end()) std::rotate(downloadQueue.begin(), queued, queued + 1);
    } else if (Files::Exists(DiskPath(url))) {
        StartRoutine(LoadFromDisk(url));
    } else if (highPriority) {
        downloadQueue.push_front(url);
    } else {
        downloadQueue.push_back(url);
    }
}

void GameThumbnailManager::StartDownloads() {
    while (activeDownloads < MaxConcurrentDownloads && !downloadQueue.empty()) {
        std::string url = std::move(downloadQueue.front());
        downloadQueue.pop_front();
        ++activeDownloads;
        StartRoutine(Download(std::move(url)));
    }
}

Routine GameThumbnailManager::Download(std::string url) {
    const Object whileAwaited;
    const HttpResponse response = co_await Http::Send(whileAwaited, {.url = url, .timeout = TimeoutSeconds});
    Loaded loaded;
    if (!response.IsSuccess()) {
        PlatformLogger::LogWarning(
            Tag, fmt::format("Failed to download thumbnail from '{}': {}", WithoutQuery(url), response.error));
    } else if (!response.body.empty()) {
        // The slot is still taken during this wait, so at most `MaxConcurrentDownloads` finished
        // bodies pile up while the player scrolls.
        co_await WaitWhile(LobbyHandOver::IsLobbyScrolling);
        loaded = co_await StoreDownload(DiskPath(url), response.body, url);
    }
    // The slot is freed before the callbacks run, so one that asks for another picture can use it
    // at once. A failed or empty download comes through here too, and its callers get an empty
    // sprite.
    --activeDownloads;
    Dispatch(url, loaded.sprite, loaded.onDisk);
    StartDownloads();
}

Routine GameThumbnailManager::LoadFromDisk(std::string url) {
    const Loaded loaded = co_await ReadFromDisk(DiskPath(url), url);
    if (loaded.sprite) co_return Dispatch(url, loaded.sprite, true);
    // The file could not be used, so the picture is downloaded ahead of the others. Its pending
    // entry is still there, and the callers who wait get the download's answer.
    downloadQueue.push_front(url);
    StartDownloads();
}

Routine GameThumbnailManager::Preload(std::vector<std::string> urls) {
    for (const std::string& address : urls) {
        const std::string url = Trim(address);
        if (url.empty() || IsUnsupported(url)) continue;
        co_await WaitWhile(LobbyHandOver::IsLobbyScrolling);
        // Checked after the wait, since the picture may have been loaded while the lobby scrolled.
        if (HasSprite(url)) continue;
        Request(url, false);
        co_await NextFrame();
    }
    // Addresses queued by the loop start here at the latest; a `LoadThumbnail` or a finished
    // download may have started some earlier.
    StartDownloads();
}

Routine GameThumbnailManager::GiveBackMemory() {
    // The pictures leave the GPU when a frame is next rasterized. They were decoded on the workers, and a software
    // rasterizer keeps them in memory too: the heaps keep the pages that they freed unless asked to give them back.
    co_await NextFrame();
    co_await WaitWhile(Texture::Storage::HasReleasedHandles);
    malloc_trim(0);
}

void GameThumbnailManager::Dispatch(const std::string& url, const Sprite& sprite, bool onDisk) {
    if (sprite) {
        const Cached cached{url, sprite.GetTexture(), sprite.Size(), onDisk ? Sprite() : sprite};
        memoryCache.insert_or_assign(ToLower(url), cached);
    }
    // The entry is taken out before its callbacks run, so one that asks for the same address again
    // begins a new load instead of joining the event being raised. This also lets a failed address
    // be tried again.
    if (const auto waiting = pendingCallbacks.extract(ToLower(url))) waiting.mapped().Raise(sprite);
}

} // namespace Platform::Core
