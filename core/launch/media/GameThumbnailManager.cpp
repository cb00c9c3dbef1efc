#include "core/launch/media/GameThumbnailManager.h"

#include "core/launch/Addresses.h"
#include "core/launch/LobbyHandOver.h"
#include "core/services/PlatformLogger.h"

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
    const std::string name = Crypto::ToHex(Crypto::Md5(url)) + FirstNotEmpty({ToLower(ExtensionOf(url)), ".png"});
    return Files::PrivateFolder() / "thumbnails" / name;
}

void WriteToDisk(const Files::Path& path, const std::string& bytes) {
    Workers::Run(
        Forever(), [path, bytes] { return Files::Write(path, bytes); },
        [path](const Result<>& written) {
            if (written) return;
            PlatformLogger::LogWarning(
                Tag, fmt::format("Failed to write disk cache to '{}': {}", path.string(), written.Error()));
        });
}

/// Runs `read`, the decoder and the making of the texture on a worker.
Future<Sprite> Decode(std::string name, std::function<Result<std::string>()> read) {
    const Future<Sprite> sprite;
    const auto work = [read = std::move(read), name = std::move(name)]() -> Result<Sprite> {
        const Result<std::string> bytes = read();
        if (!bytes) return Failure{bytes.Error()};
        Result<Bitmap> bitmap = Bitmap::Decode(*bytes);
        if (!bitmap) return Failure{bitmap.Error()};
        return Sprite::FromBitmap(*std::move(bitmap), name);
    };
    Workers::Run(Forever(), work, [sprite](Result<Sprite> made) {
        if (!made) PlatformLogger::LogWarning(Tag, "Failed to decode texture from bytes: " + made.Error());
        sprite.Set(made ? *std::move(made) : Sprite());
    });
    return sprite;
}

} // namespace

Sprite GameThumbnailManager::GetSprite(std::string_view url) {
    const Ref<GameThumbnailManager> manager = Instance();
    if (!manager) return {};
    const auto entry = manager->memoryCache.find(ToLower(Trim(url)));
    return entry == manager->memoryCache.end() ? Sprite() : entry->second;
}

void GameThumbnailManager::LoadThumbnail(std::string_view address, Owner owner, Callback done, bool highPriority) {
    const std::string url = Trim(address);
    const Sprite cached = GetSprite(url);
    if (cached || url.empty() || IsUnsupported(url)) {
        if (done) done(cached);
        return;
    }
    GameThumbnailManager& manager = *Instance();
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
    manager->cachedAddresses.clear();
    manager->setAside.clear();
    manager->pendingCallbacks.clear();
    manager->downloadQueue.clear();
    manager->activeDownloads = 0;
    PlatformLogger::Log(Tag, "Thumbnail memory cache cleared and GPU textures destroyed.");
}

void GameThumbnailManager::SetAside() {
    const Ref<GameThumbnailManager> manager = Instance();
    if (!manager) return;
    if (manager->memoryCache.empty()) return;
    std::ranges::move(manager->cachedAddresses, std::back_inserter(manager->setAside));
    manager->cachedAddresses.clear();
    manager->memoryCache.clear();
    // The pictures were decoded on the workers, whose heaps keep freed pages unless asked to give them back.
    malloc_trim(0);
}

void GameThumbnailManager::TakeBack() {
    const Ref<GameThumbnailManager> manager = Instance();
    if (!manager || manager->setAside.empty()) return;
    for (const std::string& url : std::exchange(manager->setAside, {}))
        if (!HasSprite(url)) manager->Request(url, false);
    manager->StartDownloads();
}

void GameThumbnailManager::Request(const std::string& url, bool highPriority) {
    const bool isNew = pendingCallbacks.try_emplace(ToLower(url)).second;
    if (!isNew) {
        const auto queued = std::ranges::find(downloadQueue, ToLower(url), ToLower);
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
    Sprite sprite;
    if (!response.IsSuccess()) {
        PlatformLogger::LogWarning(
            Tag, fmt::format("Failed to download thumbnail from '{}': {}", WithoutQuery(url), response.error));
    } else if (!response.body.empty()) {
        WriteToDisk(DiskPath(url), response.body);
        co_await WaitWhile(LobbyHandOver::IsLobbyScrolling);
        sprite = co_await Decode(url, [bytes = response.body] { return bytes; });
    }
    --activeDownloads;
    Dispatch(url, sprite);
    StartDownloads();
}

Routine GameThumbnailManager::LoadFromDisk(std::string url) {
    const Sprite sprite = co_await Decode(url, [path = DiskPath(url)] { return Files::Read(path); });
    if (sprite) co_return Dispatch(url, sprite);
    downloadQueue.push_front(url);
    StartDownloads();
}

Routine GameThumbnailManager::Preload(std::vector<std::string> urls) {
    for (const std::string& address : urls) {
        const std::string url = Trim(address);
        if (url.empty() || IsUnsupported(url)) continue;
        co_await WaitWhile(LobbyHandOver::IsLobbyScrolling);
        if (HasSprite(url)) continue;
        Request(url, false);
        co_await NextFrame();
    }
    StartDownloads();
}

void GameThumbnailManager::Dispatch(const std::string& url, const Sprite& sprite) {
    if (sprite && memoryCache.insert_or_assign(ToLower(url), sprite).second) cachedAddresses.push_back(url);
    if (const auto waiting = pendingCallbacks.extract(ToLower(url))) waiting.mapped().Raise(sprite);
}

} // namespace Platform::Core
