#pragma once

#include "core/services/Singleton.h"
#include "engine/render/Sprite.h"

#include <deque>

namespace Platform::Core {

/// Turns a picture's address into a sprite: from memory, from "thumbnails" under the private folder, or from the
/// network. Addresses are compared in any case. A download waits to be decoded while the player scrolls the lobby.
///
/// A sprite's pixels are read back from the disk when they are first wanted, and let go of once nothing holds the
/// sprite: a catalogue of any length costs memory only for the pictures that are shown, and those leave memory for the
/// GPU as they are first drawn.
class GameThumbnailManager final : public Singleton<GameThumbnailManager> {
public:
    static constexpr int MaxConcurrentDownloads = 6;
    /// The sprite is empty when the picture cannot be had.
    using Callback = std::function<void(const Sprite&)>;

    /// Whether the picture has been loaded, so that `GetSprite` gives it at once.
    static bool HasSprite(std::string_view url);
    /// Empty unless it has been loaded. The same picture while something holds it; after that, one to be read from
    /// the disk again.
    static Sprite GetSprite(std::string_view url);
    /// `done` runs once, maybe inside this call, unless `owner` is gone or `ClearCache` comes first. A picture that is
    /// on screen has high priority, and jumps the queue.
    static void LoadThumbnail(std::string_view url, Owner owner, Callback done, bool highPriority = false);
    /// Takes up one address a frame, behind everything that waits already. It replaces an earlier preload.
    static void PreloadAll(std::vector<std::string> urls);
    /// Decodes the picture's pixels on a worker when frames go to a window, so that the frame that first shows it need
    /// not wait. Headless, they wait to be rasterized.
    static void DecodeAhead(const Sprite& sprite);
    /// Empties the memory cache and abandons every load. A sprite that is being shown stays until it is replaced.
    static void ClearCache();
    /// While nothing draws the lobby, its pictures need not take up memory or the GPU: whatever shows one lets go of
    /// it on `OnSetAside`, and a picture read from the disk is gone once nothing holds it. The cache keeps what it
    /// needs to read each again, so that `GetSprite` still gives it at once.
    static void SetAside();
    /// Tells whatever let go of a picture on `SetAside` to show it again, in the same frame: its pixels are read from
    /// the disk as it is first drawn, or ahead on a worker when frames go to a window.
    static void TakeBack();
    static inline Event<> OnSetAside;
    static inline Event<> OnTakenBack;

private:
    void Request(const std::string& url, bool highPriority);
    void StartDownloads();
    Routine Download(std::string url);
    Routine LoadFromDisk(std::string url);
    Routine Preload(std::vector<std::string> urls);
    Routine GiveBackMemory();
    /// `onDisk` tells that the picture may be read again from the disk once nothing holds it.
    void Dispatch(const std::string& url, const Sprite& sprite, bool onDisk);

    /// A picture that has been loaded, held only while something shows it.
    struct Cached {
        /// As it was loaded, since the disk cache is named by the address itself.
        std::string address;
        std::weak_ptr<Texture> shown;
        Vec2 size;
        /// A picture that the disk could not keep, which holds its pixels for good.
        Sprite kept;
    };

    /// These two are keyed by the address in lower case.
    std::map<std::string, Cached> memoryCache;
    std::map<std::string, Event<Sprite>> pendingCallbacks;
    std::deque<std::string> downloadQueue;
    int activeDownloads = 0;
    RoutineHandle preloadRoutine;
    RoutineHandle memoryReturn;
};

} // namespace Platform::Core
