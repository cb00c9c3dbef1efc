/*
 * Gets a track as a clip that can be played, using the network only when there is no file with
 * content for it. `Load` runs on from `Download` to `Open`, which reads and opens the file on a
 * worker. Each failure is logged and ends in an empty clip, so callers test the clip and handle no
 * errors.
 */
#include "core/launch/media/MusicCache.h"

#include "core/launch/Addresses.h"
#include "core/services/PlatformLogger.h"

namespace Platform::Core::MusicCache {
namespace {

constexpr std::string_view Tag = "AudioManager";

Files::Path LocalPath(const BackgroundMusicData& track) {
    // The id "comet-trail" with an address ending in ".ogg" gives "comet-trail.ogg". The address
    // itself is not part of the name, so a track that keeps its id and extension keeps its file
    // even if its address changes.
    std::string name = FirstNotEmpty({track.id, "track"}) + FirstNotEmpty({ExtensionOf(track.GetAudioUrl()), ".mp3"});
    std::ranges::replace_if(name, [](char c) { return !IsSafeFileName({&c, 1}); }, '_');
    return Files::PrivateFolder() / "MusicCache" / name;
}

bool HasContent(const Files::Path& file) {
    std::error_code error;
    // On an error `file_size` returns the largest value, not zero, so the size alone would make a
    // missing file look full. An empty file counts as absent and is downloaded again.
    return std::filesystem::file_size(file, error) > 0 && !error;
}

bool IsSupported(std::string_view url) {
    const std::string extension = ToLower(ExtensionOf(url));
    return extension == ".mp3" || extension == ".ogg" || extension == ".wav" || extension == ".aac";
}

Task<bool> Download(std::string url, Files::Path file) {
    PlatformLogger::Log(Tag, "Downloading music from CDN: " + WithoutQuery(url));
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Object whileAwaited;
    const HttpResponse response = co_await Http::Send(whileAwaited, {.url = url, .downloadTo = file});
    if (!response.IsSuccess()) PlatformLogger::LogError(Tag, "Failed to download audio file: " + response.error);
    co_return response.IsSuccess();
}

Future<Result<AudioClip>> Open(const Files::Path& file, const std::string& name) {
    const Future<Result<AudioClip>> clip;
    const auto work = [file, name]() -> Result<AudioClip> {
        Result<std::string> bytes = Files::Read(file);
        return bytes ? AudioClip::FromMemory(name, *std::move(bytes)) : Failure{bytes.Error()};
    };
    Workers::Run(Forever(), work, [clip](Result<AudioClip> opened) { clip.Set(std::move(opened)); });
    return clip;
}

} // namespace

Task<AudioClip> Load(BackgroundMusicData track) {
    const std::string url = track.GetAudioUrl();
    const Files::Path file = LocalPath(track);
    // The download is awaited only when the file has no content; a stored track goes straight on.
    if (!HasContent(file) && !co_await Download(url, file)) co_return AudioClip();
    if (!IsSupported(url)) {
        PlatformLogger::LogWarning(
            Tag, fmt::format("Unsupported audio format for URL '{}'. Playing default fallback.", WithoutQuery(url)));
        co_return AudioClip();
    }
    const Result<AudioClip> clip = co_await Open(file, FirstNotEmpty({track.name, track.id}));
    if (!clip) {
        PlatformLogger::LogWarning(
            Tag, fmt::format("Exception decoding audio clip from '{}': {}", file.string(), clip.Error()));
    }
    co_return clip.ValueOr({});
}

} // namespace Platform::Core::MusicCache
