#pragma once

#include "core/launch/bundles/IGameDownloadManager.h"
#include "core/services/Singleton.h"
#include "core/services/api/GameRecords.h"
#include "engine/content/Bundle.h"

#include <deque>
#include <set>

namespace Platform::Core {

class GameDownloadManager final : public Singleton<GameDownloadManager>, public IGameDownloadManager {
public:
    /// Each begins with the slug, as it was asked for.
    static inline Event<std::string> OnDownloadStartedEvent;
    /// With the percent.
    static inline Event<std::string, float> OnDownloadProgressChangedEvent;
    /// With the game's name.
    static inline Event<std::string, std::string> OnDownloadCompletedEvent;
    /// With the error's text.
    static inline Event<std::string, std::string> OnDownloadFailedEvent;
    static inline Event<std::string> OnQueueChangedEvent;

    bool IsDownloading(std::string_view slug) const override;
    bool IsQueued(std::string_view slug) const override;
    float GetProgress(std::string_view slug) const override;
    /// Empty when idle.
    std::string CurrentDownloadingGameName() const;
    /// Its bundle is cached, or it turned out to be a web page, which needs none.
    bool IsOnDevice(std::string_view slug) const;
    void EnqueueDownload(const std::string& slug, const std::string& gameName) override;
    void CheckGameVersion(const std::string& slug, Owner owner, VersionVerdict done) override;

private:
    struct DownloadTask {
        std::string slug;
        std::string gameName;
        float progress = 0;
    };

    void Awake() override;
    /// At a sign-out: the queue is the player's, so the next one is told nothing of it and opens none of its games.
    void AbandonQueue();

    Routine Download(DownloadTask task);
    Task<Result<std::shared_ptr<Bundle>>> FetchBundle(std::string slug, std::string bundleUrl);
    Task<Result<std::shared_ptr<Bundle>>> DownloadBundle(std::string slug, std::string version, std::string url);
    bool HandOffWebGame(const DownloadTask& task, const GamePlayData& answer);
    void SetProgress(float percent);
    void Complete(const DownloadTask& task);
    void Fail(const DownloadTask& task, const std::string& error);
    void StartNextTask();

    /// The first is being downloaded.
    std::deque<DownloadTask> tasks;
    /// In lower case: the games that were handed to the web game manager.
    std::set<std::string, std::less<>> pageGames;
};

} // namespace Platform::Core
