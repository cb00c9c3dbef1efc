#include "core/launch/bundles/GameDownloadManager.h"

#include "core/launch/Addresses.h"
#include "core/launch/IWebGameManager.h"
#include "core/launch/LobbyHandOver.h"
#include "core/launch/bundles/BundleTransfer.h"
#include "core/launch/bundles/GameBundleCache.h"
#include "core/launch/bundles/LoadedBundles.h"
#include "core/launch/bundles/PlatformBundleUtils.h"
#include "core/services/PlatformLogger.h"
#include "core/services/api/ApiManager.h"
#include "core/services/auth/UserSession.h"

namespace Platform::Core {
namespace {

constexpr std::string_view Tag = "GameDownloadManager";
constexpr float ToastSeconds = 2.5f;

const auto byName = Reflect<GameDownloadManager>("Platform.Core", "GameDownloadManager")
                        .Method("EnqueueDownload", &GameDownloadManager::EnqueueDownload);

/// Empty when the game has no version file, or it cannot be had. A check that cannot decide lets the launch go on,
/// which asks for its answer again and tells the player if that fails too: a failed check shows nothing itself, so
/// that no error stands over a game that its launch opened.
Task<std::string> FetchCurrentVersion(std::string slug) {
    const Ref<ApiManager> api = ApiManager::Instance();
    if (!api) co_return "";
    const auto answer = co_await api->GetGamePlay(slug, false);
    const std::string url = PlatformBundleUtils::ResolveBundleUrl(answer.data.value_or(GamePlayData()));
    if (!PlatformBundleUtils::IsVersionJsonUrl(url)) co_return "";
    co_return (co_await BundleTransfer::FetchVersion(url)).ValueOr("");
}

Routine CheckVersion(std::string slug, IGameDownloadManager::VersionVerdict done) {
    if (!GameBundleCache::HasBundle(slug)) co_return done(true, "");
    const std::string version = co_await FetchCurrentVersion(slug);
    done(!version.empty() && !GameBundleCache::HasBundleVersion(slug, version), version);
}

} // namespace

void GameDownloadManager::Awake() {
    Singleton::Awake();
    if (IsInstance()) UserSession::OnSignedOut.Add(this, &GameDownloadManager::AbandonQueue);
}

void GameDownloadManager::AbandonQueue() {
    if (tasks.empty()) return;
    PlatformLogger::Log(Tag, fmt::format("Signed out: {} download(s) abandoned.", tasks.size()));
    StopAllRoutines();
    tasks.clear();
}

bool GameDownloadManager::IsDownloading(std::string_view slug) const {
    return !tasks.empty() && EqualsIgnoreCase(tasks.front().slug, slug);
}

bool GameDownloadManager::IsQueued(std::string_view slug) const {
    const auto hasSlug = [&](const DownloadTask& task) { return EqualsIgnoreCase(task.slug, slug); };
    return !IsDownloading(slug) && std::ranges::any_of(tasks, hasSlug);
}

float GameDownloadManager::GetProgress(std::string_view slug) const {
    return IsDownloading(slug) ? tasks.front().progress : 0;
}

std::string GameDownloadManager::CurrentDownloadingGameName() const {
    return tasks.empty() ? "" : tasks.front().gameName;
}

void GameDownloadManager::EnqueueDownload(const std::string& slug, const std::string& gameName) {
    if (slug.empty()) return;
    if (IsActiveOrQueued(slug)) {
        const char* state = IsDownloading(slug) ? "actively downloading" : "in the download queue";
        return PlatformLogger::Log(Tag, fmt::format("Game '{}' ({}) is already {}.", gameName, slug, state));
    }
    const DownloadTask task{slug, FirstNotEmpty({gameName, slug})};
    tasks.push_back(task);
    if (tasks.size() == 1) {
        StartRoutine(Download(task));
        return;
    }
    const std::string active = CurrentDownloadingGameName();
    PlatformLogger::Log(Tag, fmt::format("Queued '{}'. Active download is '{}'.", task.gameName, active));
    LobbyHandOver::ShowToast(
        fmt::format("{} is added to downloading queue. It will download after {}.", task.gameName, active),
        ToastSeconds);
    OnQueueChangedEvent.Raise(slug);
}

void GameDownloadManager::CheckGameVersion(const std::string& slug, Owner owner, VersionVerdict done) {
    StartRoutineFor(std::move(owner), CheckVersion(slug, std::move(done)));
}

Routine GameDownloadManager::Download(DownloadTask task) {
    PlatformLogger::Log(Tag, fmt::format("Starting download process for '{}' ({})...", task.gameName, task.slug));
    OnDownloadStartedEvent.Raise(task.slug);
    SetProgress(0);

    const Ref<ApiManager> api = ApiManager::Instance();
    if (!api) {
        PlatformLogger::LogError(Tag, "ApiManager instance is null. Cannot download bundle.");
        co_return Fail(task, "Network service unavailable");
    }
    const auto play = co_await api->GetGamePlay(task.slug);
    if (!play) {
        PlatformLogger::LogError(Tag, fmt::format("/play API failed for '{}': {}", task.slug, play.error->ForLog()));
    }
    const GamePlayData answer = play.data.value_or(GamePlayData());
    const std::string bundleUrl = PlatformBundleUtils::ResolveBundleUrl(answer);
    if (bundleUrl.empty()) {
        if (HandOffWebGame(task, answer)) co_return;
        PlatformLogger::LogError(Tag, fmt::format("Could not resolve bundle URL for '{}'.", task.slug));
        co_return Fail(task, "Could not resolve game bundle URL");
    }

    const Result<std::shared_ptr<Bundle>> bundle = co_await FetchBundle(task.slug, bundleUrl);
    if (!bundle) co_return Fail(task, bundle.Error());
    LoadedBundles::Keep(task.slug, *bundle);
    Complete(task);
}

Task<Result<std::shared_ptr<Bundle>>> GameDownloadManager::FetchBundle(std::string slug, std::string bundleUrl) {
    std::string version;
    if (PlatformBundleUtils::IsVersionJsonUrl(bundleUrl)) {
        const Result<std::string> remote = co_await BundleTransfer::FetchVersion(bundleUrl);
        version = remote.ValueOr("");
        if (!remote) {
            PlatformLogger::LogWarning(Tag, fmt::format("Failed to fetch version.json ({}) from '{}'.", remote.Error(),
                                                        WithoutQuery(bundleUrl)));
        }
    }
    const std::string target = PlatformBundleUtils::BuildVersionedBundleUrl(bundleUrl, slug, version);
    if (!version.empty()) {
        PlatformLogger::LogSuccess(Tag, fmt::format("Version Check -> Remote: {} | Target URL: {}", version, target));
    }

    if (BundleTransfer::IsCached(slug, version)) {
        if (const std::shared_ptr<Bundle> cached = co_await GameBundleCache::TryLoadBundle(slug)) {
            PlatformLogger::Log(Tag, fmt::format("Bundle for '{}' (v{}) is already up-to-date on disk.", slug,
                                                 FirstNotEmpty({version, "cached"})));
            SetProgress(100);
            co_return cached;
        }
    }
    co_return co_await DownloadBundle(slug, version, target);
}

Task<Result<std::shared_ptr<Bundle>>> GameDownloadManager::DownloadBundle(std::string slug, std::string version,
                                                                          std::string url) {
    PlatformLogger::Log(Tag, fmt::format("Downloading bundle for '{}' (v{}) from: {}", slug,
                                         FirstNotEmpty({version, "latest"}), WithoutQuery(url)));
    auto download = co_await BundleTransfer::Fetch(url, [this](float done) { SetProgress(100 * Clamp01(done)); });
    if (!download) {
        PlatformLogger::LogError(Tag, fmt::format("Bundle download failed for '{}': {}", slug, download.Error()));
        co_return Failure{download.Error()};
    }
    SetProgress(100);
    if (!download->IsWhole()) {
        PlatformLogger::LogError(
            Tag, fmt::format("Downloaded bundle for '{}' failed size verification (got {} bytes, expected {}).", slug,
                             download->bytes.size(), download->expectedBytes));
        co_return Failure{"Downloaded file failed integrity verification."};
    }

    const bool stored = co_await GameBundleCache::SaveBundle(slug, version, download->bytes);
    LoadedBundles::UnloadCachedBundle(slug);
    if (stored) {
        if (const std::shared_ptr<Bundle> bundle = co_await GameBundleCache::TryLoadBundle(slug)) co_return bundle;
    }
    // A full disk need not keep the player from the game.
    const BundleLoad fromMemory;
    Workers::Run(
        this, [bytes = std::move(download->bytes)]() mutable { return Bundle::FromMemory(std::move(bytes)); },
        [fromMemory](Result<std::shared_ptr<Bundle>> opened) { fromMemory.Set(std::move(opened)); });
    if (const auto bundle = co_await fromMemory) co_return bundle;
    GameBundleCache::DeleteBundle(slug);
    co_return Failure{"Downloaded bundle is corrupt or invalid."};
}

bool GameDownloadManager::HandOffWebGame(const DownloadTask& task, const GamePlayData& answer) {
    const std::optional<GameServerAccess> access = TryParseLaunchUrl(answer.token);
    if (answer.iframeUrl.empty() && !access) return false;
    pageGames.insert(ToLower(task.slug));
    OnDownloadCompletedEvent.Raise(task.slug, task.gameName);
    StartNextTask();

    const Ref<IWebGameManager> web = IWebGameManager::FindOrReport(Tag);
    if (!web) return true;
    const char* returned = answer.iframeUrl.empty() ? "socket launch token" : "iframeUrl";
    PlatformLogger::Log(Tag, fmt::format("'{}' returned {} -> handing off to WebGameManager.", task.slug, returned));
    if (answer.iframeUrl.empty()) web->OpenSocketGame(access->socketUrl, access->gameToken, task.slug, "landscape");
    else web->OpenGame(answer.iframeUrl, task.slug, "landscape");
    return true;
}

bool GameDownloadManager::IsOnDevice(std::string_view slug) const {
    return pageGames.contains(ToLower(slug)) || GameBundleCache::HasBundle(slug);
}

void GameDownloadManager::SetProgress(float percent) {
    tasks.front().progress = percent;
    OnDownloadProgressChangedEvent.Raise(tasks.front().slug, percent);
}

void GameDownloadManager::Complete(const DownloadTask& task) {
    PlatformLogger::LogSuccess(Tag,
                               fmt::format("Download completed successfully for '{}' ({}).", task.gameName, task.slug));
    LobbyHandOver::ShowToast(task.gameName + " is ready to play", ToastSeconds);
    OnDownloadCompletedEvent.Raise(task.slug, task.gameName);
    StartNextTask();
}

void GameDownloadManager::Fail(const DownloadTask& task, const std::string& error) {
    PlatformLogger::LogError(Tag,
                             fmt::format("Download task failed for '{}' ({}): {}", task.gameName, task.slug, error));
    LobbyHandOver::ShowError("Download Error",
                             "Failed to download " + task.gameName + (error.empty() ? "." : ": " + error));
    OnDownloadFailedEvent.Raise(task.slug, error);
    StartNextTask();
}

void GameDownloadManager::StartNextTask() {
    tasks.pop_front();
    if (!tasks.empty()) StartRoutine(Download(tasks.front()));
}

} // namespace Platform::Core
