/*
 * Sends a player who is not signed in to the login scene, and otherwise requests the catalogue
 * while the bar creeps. The answer replaces the creeping routine held in `road`: games lead
 * through the strip, the pictures and the rest of the bar to the animated entrance, an empty list
 * or an error to a plain one. The steps share `progress`, which Advance moves by one frame's
 * worth, so its callers wait a frame between calls.
 */
#include "core/lobby/LobbyStartUp.h"

#include "core/launch/catalogue/GameCatalogueRepository.h"
#include "core/launch/media/GameThumbnailManager.h"
#include "core/lobby/LobbyController.h"
#include "core/lobby/LobbyLink.h"
#include "core/lobby/LobbySceneBootstrapper.h"
#include "core/panels/power_hour/PowerHourView.h"
#include "core/panels/whats_new/ChangelogUnread.h"
#include "core/services/Services.h"
#include "core/ui/UIManager.h"
#include "core/ui/loading/LoadingOverlayView.h"

#include <set>

namespace Platform::Core {
namespace {

constexpr std::string_view tag = "LobbyController";
const std::string preparing = "Preparing for lobby...";
constexpr int requestsPerFrame = 6;
constexpr double longestThumbnailWait = 25;
constexpr float transitionSettleDelaySeconds = 0.7f;
constexpr float slideSeconds = 1.3f;
// Longer than the slide by half a second; if slideSeconds grows, this must grow with it.
constexpr double backgroundRequestsDelay = 1.8;

Ref<IUIManager> UI() { return PlatformContainer::ResolveService<IUIManager>(); }

float OverlayProgress() {
    const auto overlay = LoadingOverlayView::Instance();
    return overlay ? overlay->CurrentProgress() : 0;
}

/// Before the overlay is lowered early: the bootstrapper's next report would raise it again, for good.
WaitUntil UntilBootstrapped() { return WaitUntil(LobbySceneBootstrapper::IsBootstrappingComplete); }

Routine LeaveForSignIn() {
    co_await UntilBootstrapped();
    UI()->SetLoading(false);
    SceneLoad::Start(UIManager::LoginSceneName);
}

/// The pictures that are worth asking for, each once, in the order given.
class PreloadList {
public:
    // Case and outer blanks do not count in the comparison: "A.png " and "a.png" give one request,
    // for "A.png". An address is marked as seen even when it is then turned down.
    void TryAddPreloadUrl(std::string_view address) {
        std::string url = Trim(address);
        if (url.empty() || !seen.insert(ToLower(url)).second) return;
        if (!GameThumbnailManager::HasSprite(url) && IsSupportedThumbnail(url)) urls.push_back(std::move(url));
    }

    std::vector<std::string> urls;

private:
    std::set<std::string> seen;
};

} // namespace

LobbyStartUp::LobbyStartUp(LobbyController& lobby, LobbySections& sections) : lobby(lobby), sections(sections) {}

// The flag is needed besides the stop, because the catalogue's callbacks are not routines. Set
// before Start, it sends the player to sign in.
void LobbyStartUp::Cancel() {
    isCancelled = true;
    StopAllRoutines();
}

void LobbyStartUp::Start() {
    const auto user = UserSession::Instance();
    if (isCancelled || !user || !user->IsAuthenticated()) {
        road = StartRoutine(LeaveForSignIn());
        return;
    }
    lobby->RefreshUserHUD();
    LobbyLink::Reconnect();
    user->FetchUserMe();
    FetchPlatformGames();
}

void LobbyStartUp::FetchPlatformGames() {
    loadingStartTime = Clock::RealTime();
    if (!UI()->IsLoading()) UI()->SetLoading(true, preparing, "Loading");
    // Started before the request, so that an answer given at once would replace this routine in
    // `road` and not be overwritten by it.
    road = StartRoutine(CreepWhileFetching());
    GameCatalogueRepository::Instance()->FetchCatalogue(
        this, [this](const GameList& games) { OnGamesFetchedSuccess(games); },
        [this](const ApiError& error) { OnGamesFetchedError(error); });
}

void LobbyStartUp::Advance(float target, float speed) {
    progress = MoveTowards(progress, target, speed * Clock::RealDeltaTime());
    UI()->SetLoadingProgress(progress, preparing);
}

Routine LobbyStartUp::CreepWhileFetching() {
    // Starts at 60 even if the overlay shows less or is absent. The way to 75 then takes 1.5
    // seconds, and the bar rests there until the answer.
    progress = std::clamp(OverlayProgress(), 60.0f, 75.0f);
    while (progress < 75) {
        Advance(75, 10);
        co_await NextFrame();
    }
}

void LobbyStartUp::OnGamesFetchedSuccess(const GameList& games) {
    if (isCancelled) return;
    if (games.empty()) {
        PlatformLogger::LogWarning(tag, "Received empty platform games list.");
        return RestartRoutine(road, ShowWithoutGames());
    }
    PlatformLogger::Log(tag, fmt::format("Successfully fetched {} platform games from repository.", games.size()));
    RestartRoutine(road, SpawnGameTemplatesAndTransitionRoutine(games));
}

void LobbyStartUp::OnGamesFetchedError(const ApiError& error) {
    if (isCancelled) return;
    const std::string text = fmt::format("Failed to load games ({}): {}", error.status, error.message);
    PlatformLogger::LogError(tag, text);
    RestartRoutine(road, ShowWithoutGames(text));
}

// The text is taken by value, as the routine outlives the callback that made it. An empty one
// means no games but no failure, and no popup follows.
Routine LobbyStartUp::ShowWithoutGames(std::string error) {
    co_await UntilBootstrapped();
    sections->ApplyCategoryFilter(GameCategoryFilter::All, true);
    ShowLobby();
    if (!error.empty()) UI()->ShowError("Error", error);
}

Routine LobbyStartUp::SpawnGameTemplatesAndTransitionRoutine(GameList games) {
    co_await NextFrame();
    co_await sections->SetupVirtualizedGamesRoutine(games);
    UI()->SetLoadingProgress(80, preparing);
    co_await NextFrame();
    // Read back from the overlay, because a quick answer may have cut the creep short at, say, 63,
    // and the next Advance would pull the bar back there from 80.
    progress = std::max(OverlayProgress(), 80.0f);
    co_await PreloadThumbnails(std::move(games));
    co_await FillRestOfBar();
    co_await HandOver();
}

Routine LobbyStartUp::PreloadThumbnails(GameList games) {
    PreloadList list;
    for (const Ref<GameTileItem>& tile : sections->ForemostTiles()) list.TryAddPreloadUrl(tile->GetThumbnailUrl());
    // Counted before the catalogue's own pictures are added, so the first entries are those of the
    // foremost tiles, and they keep their priority if a game names them again.
    const int highPriorityCount = int(list.urls.size());
    for (const GameEntry& game : games) {
        list.TryAddPreloadUrl(game->thumbnail);
        list.TryAddPreloadUrl(game->expandedThumbnail);
    }

    const int total = int(list.urls.size());
    // With 10 of 40 pictures loaded this gives 83.75. An empty list enters neither loop, so
    // nothing is divided by zero.
    const auto target = [&] { return 80 + 15 * float(completedThumbnails) / float(total); };
    for (int i = 0; i < total; ++i) {
        // Counts in a member, not a local, since an answer may come after the deadline has ended
        // this routine.
        const auto completed = [this](const Sprite&) { ++completedThumbnails; };
        GameThumbnailManager::LoadThumbnail(list.urls[i], this, completed, i < highPriorityCount);
        if ((i + 1) % requestsPerFrame != 0 && i + 1 < total) continue;
        Advance(target(), 30);
        co_await NextFrame();
    }
    const double deadline = Clock::RealTime() + longestThumbnailWait;
    while (completedThumbnails < total && Clock::RealTime() < deadline) {
        Advance(target(), 35);
        co_await NextFrame();
    }
}

Routine LobbyStartUp::FillRestOfBar() {
    const auto share = [this] { return float((Clock::RealTime() - loadingStartTime) / TargetLoadingDuration); };
    // Taken once: measured from the moving bar, the target would rush to "READY!" and hold it there for seconds.
    const float base = std::max(progress, 95.0f);
    // After 3 of the 4.5 seconds the share is 0.67 and the target, from a base of 95, is 98. If
    // loading has already taken longer, the loop is skipped.
    while (share() < 1) {
        Advance(Lerp(base, 99.5f, share()), 40);
        co_await NextFrame();
    }
    UI()->SetLoadingProgress(100, preparing);
    co_await WaitRealtime(0.25);
}

Routine LobbyStartUp::HandOver() {
    for (const Ref<GameTileItem>& tile : sections->ForemostTiles()) tile->RefreshThumbnail();
    co_await NextFrame();
    co_await WaitRealtime(transitionSettleDelaySeconds);
    if (const auto overlay = LoadingOverlayView::Instance()) {
        co_await overlay->FadeOutForeground();
        // Same length and easing as the lobby's entrance below, so that the overlay leaves to the
        // left at the pace at which the lobby follows from the right. Both are set before
        // ShowLobby sets them going.
        overlay->SetAnimationConfig(ViewInAnimationType::FadeIn, ViewOutAnimationType::SlideToLeft, 0.5f, slideSeconds,
                                    Ease::OutQuad, Ease::OutCubic);
    }
    lobby->SetAnimationConfig(ViewInAnimationType::SlideFromRight, ViewOutAnimationType::SlideToRight, slideSeconds,
                              slideSeconds, Ease::OutCubic, Ease::OutCubic);
    ShowLobby();
    LoadingOverlayView::MoveToActiveScene();

    // Held back, so that their answers do not fall into the slide.
    co_await WaitRealtime(backgroundRequestsDelay);
    ChangelogUnread::RefreshUnreadCount(true);
    LobbyLink::RequestWhatIsMissing();
    // Made now, it fetches its data ahead.
    UI()->GetView<PowerHourView>();
}

void LobbyStartUp::ShowLobby() {
    lobby->Show();
    UI()->SetLoading(false, preparing);
}

} // namespace Platform::Core
