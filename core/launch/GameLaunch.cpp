// The launcher's way in: from a slug to a game on the screen.

#include "core/launch/Addresses.h"
#include "core/launch/GameLauncherManager.h"
#include "core/launch/IWebGameManager.h"
#include "core/launch/LobbyHandOver.h"
#include "core/launch/bundles/LaunchBundle.h"
#include "core/launch/bundles/LoadedBundles.h"
#include "core/launch/bundles/PlatformBundleUtils.h"
#include "core/launch/contract/GameSession.h"
#include "core/services/api/ApiManager.h"

namespace Platform::Core {
namespace {

using In = ViewInAnimationType;
using Out = ViewOutAnimationType;

// The second the game's picture takes to slide in. OverlayMakesWay uses it as its out time too, so
// both movements last equally long.
constexpr float GameSlideSeconds = 1;
// Longest wait for a game to report that it is ready. Running out is no failure: HandOverSession
// just ends and the launch goes on.
constexpr double GameEntryLimitSeconds = 10;
constexpr const char* Connecting = "Connecting to game server...";

constexpr ViewMotion LobbyLeaves{In::SlideFromRight, Out::SlideToLeft, 1, 1, Ease::InOutCubic, Ease::InOutCubic};
constexpr ViewMotion LobbyIsSentBack{In::SlideFromLeft, Out::SlideToRight, 1.6f, 1.6f};
constexpr ViewMotion OverlayArrives{In::SlideFromRight, Out::SlideToLeft, 1, 1, Ease::InOutCubic};
// Names no out ease, so ViewMotion's default OutCubic applies, the same ease that SlideInPreview
// gives the game's picture.
constexpr ViewMotion OverlayMakesWay{In::FadeIn, Out::SlideToLeft, 0.4f, GameSlideSeconds, Ease::InOutQuad};

} // namespace

void GameLauncherManager::LaunchGameBySlug(const std::string& gameSlug, const std::string& fallbackSceneName,
                                           const std::string& bundleUrl, const std::string& nameSpace) {
    StopLaunch();
    isLaunchingGame = true;
    // Each launch takes its own number and the callbacks below keep a copy. If launch 2 starts
    // while 1 is still waiting, the answer to 1 finds launchNumber at 2 and is dropped.
    const int number = ++launchNumber;
    LobbyHandOver::SuspendMusic();
    LobbyHandOver::HideLobby(LobbyLeaves);
    LobbyHandOver::PrepareOverlay(OverlayArrives, LoadingStyle::Game);
    LobbyHandOver::ShowOverlay(LoadingSourceType::GameLaunching, "Loading assets...", "Launching Game");

    const Ref<ApiManager> api = ApiManager::Instance();
    // The lobby is already hidden and the overlay up by now, so both steps are undone here. The
    // player gets no popup; only the log tells why.
    if (!api) {
        PlatformLogger::LogError(LauncherTag, "ApiManager instance is null. Cannot launch game.");
        isLaunchingGame = false;
        LobbyHandOver::HideOverlay();
        return LobbyHandOver::ResumeLobby(LobbyIsSentBack);
    }
    PlatformLogger::Log(LauncherTag, fmt::format("Requesting game launch session for '{}'...", gameSlug));
    // The socket address and token stay empty until RouteAnswer reads them from the platform's
    // answer.
    const LaunchRequest request{
        .sceneName = fallbackSceneName, .bundleUrl = bundleUrl, .nameSpace = nameSpace, .gameSlug = gameSlug};
    // Captures by copy, because the answer comes after this function has returned and its
    // reference parameters may be gone. A missing answer becomes a default GamePlayData and passes
    // through the same checks as a real one.
    const auto answered = [=, this](const std::optional<GamePlayData>& answer) {
        if (number == launchNumber && isLaunchingGame) RouteAnswer(request, answer.value_or(GamePlayData()));
    };
    api->GetGamePlay(gameSlug).Then(this, answered, [=, this](const ApiError& error) {
        if (number != launchNumber) return;
        PlatformLogger::LogError(
            LauncherTag, fmt::format("Failed to fetch game launch token ({}: {})", error.status, error.ForLog()));
        FailLaunch("Launch Failed", FirstNotEmpty({error.message, "Could not connect to game server."}));
    });
}

// Picks one of three ways to start, in this order: a web page if the answer has an iframe address,
// a bundled game if a bundle address is found, or else a web game that is given the socket address
// and token. The request is taken by value because it is filled in on the way.
void GameLauncherManager::RouteAnswer(LaunchRequest request, const GamePlayData& answer) {
    // Both web branches end the launch here, before the web manager is looked up, so the flag is
    // cleared even when there is none. Addresses are logged without their query.
    const auto leaveToWeb = [&](std::string_view kind, std::string_view address) {
        isLaunchingGame = false;
        PlatformLogger::Log(LauncherTag,
                            fmt::format("Launching {} game '{}' -> {}", kind, request.gameSlug, WithoutQuery(address)));
        return IWebGameManager::FindOrReport(LauncherTag);
    };
    if (!answer.iframeUrl.empty()) {
        const Ref<IWebGameManager> web = leaveToWeb("iframe/webview", answer.iframeUrl);
        if (web) web->OpenGame(answer.iframeUrl, request.gameSlug, "landscape");
        return;
    }

    const std::optional<GameServerAccess> access = TryParseLaunchUrl(answer.token);
    if (!access) {
        PlatformLogger::LogError(LauncherTag, "Failed to extract launch parameters from URL");
        return FailLaunch("Launch Error", "Failed to extract game launch parameters.");
    }
    request.socketUrl = access->socketUrl;
    request.token = access->gameToken;
    // The platform's bundle wins over the one the caller passed, which counts only when the
    // platform resolves to nothing.
    request.bundleUrl = FirstNotEmpty({PlatformBundleUtils::ResolveBundleUrl(answer), request.bundleUrl});
    if (request.bundleUrl.empty()) {
        const Ref<IWebGameManager> web = leaveToWeb("socket-resolved web", request.socketUrl);
        if (web) web->OpenSocketGame(request.socketUrl, request.token, request.gameSlug, "landscape");
        return;
    }
    PlatformLogger::LogNative("LAUNCH_CONFIG",
                              fmt::format("Socket URL: {} | Dynamic Bundle URL: {}", WithoutQuery(request.socketUrl),
                                          WithoutQuery(request.bundleUrl)));
    LaunchGame(request);
}

// Can also be called directly, without LaunchGameBySlug, so it sets the flag itself. Only such a
// call can bring a request with no bundle address, as RouteAnswer sends those to the web.
void GameLauncherManager::LaunchGame(const LaunchRequest& request) {
    isLaunchingGame = true;
    RestartRoutine(launchGameRoutine, LaunchGameRoutine(request));
}

// Takes the request by value: the coroutine keeps running after LaunchGame has returned, when a
// reference could dangle.
Routine GameLauncherManager::LaunchGameRoutine(LaunchRequest request) {
    PlatformLogger::Log(LauncherTag, fmt::format("Launching game scene '{}' (Bundle URL: '{}') with socket URL: {}",
                                                 request.sceneName, WithoutQuery(request.bundleUrl),
                                                 WithoutQuery(request.socketUrl)));
    LobbyHandOver::SetOverlayMotion(OverlayArrives);
    LobbyHandOver::ClaimOverlay(LoadingSourceType::GameLaunching);
    LobbyHandOver::SetTitle("Launching Game");
    // The lobby and any earlier game may only go once the overlay hides them; otherwise the player
    // would see them vanish.
    co_await LobbyHandOver::WaitUntilCovered();
    LobbyHandOver::SuspendLobbyImmediate();
    UnloadGame();

    const Result<std::shared_ptr<Bundle>> bundle = co_await ObtainLaunchBundle(request.gameSlug, request.bundleUrl);
    // Two different cases: a failed result means the bundle could not be obtained, while a
    // successful result holding null means that the scene comes from the build.
    if (!bundle) co_return FailLaunch("Download Error", bundle.Error());
    LoadedBundles::SetActiveBundle(*bundle);
    if (!*bundle) {
        PlatformLogger::Log(
            LauncherTag,
            fmt::format("No remote bundle URL provided. Loading scene '{}' directly from build.", request.sceneName));
        // Fills the bar from 0 to 30 where no download does. Scene loading then covers 35 to 65,
        // and EnterGame the rest up to 100.
        co_await LobbyHandOver::AnimateProgress(0, 30, "Loading game assets...", 0.35f);
    }
    co_await WaitRealtime(0.2);

    // Many frames may have passed during the download, so the lobby is suspended once more before
    // the game's scene arrives.
    LobbyHandOver::SuspendLobbyImmediate();
    if (!co_await EnterGame(request, *bundle)) co_return FailLaunch("Scene Error", "Failed to find game scene.");
    co_await Reveal();
    PlatformLogger::LogSuccess(LauncherTag, fmt::format("Game '{}' ready to play.", request.sceneName));
    // Cleared only after the reveal, so for a while both IsInGame and IsLaunchingGame are true.
    isLaunchingGame = false;
}

Task<bool> GameLauncherManager::EnterGame(LaunchRequest request, std::shared_ptr<Bundle> bundle) {
    std::string scenePath = request.sceneName;
    if (bundle && bundle->Scenes().empty()) {
        PlatformLogger::LogWarning(LauncherTag, fmt::format("The bundle lists no scene. Trying '{}'.", scenePath));
    } else if (bundle) {
        // The bundle's first scene replaces the requested name, which serves only when there is no
        // bundle or it lists nothing.
        scenePath = bundle->Scenes().front();
    }
    if (scenePath.empty()) {
        PlatformLogger::LogError(LauncherTag, "Target scene name to load is null or empty! Cannot load scene.");
        co_return false;
    }
    // A game that has just gone may still be on its way out: the lobby coming back over the screen, and its code
    // leaving the process, which would take with it what loads now.
    co_await WaitUntil([this] { return !returnToLobbyRoutine && !GameScene::IsUnloadingAssemblies(); });
    // Comes before the scene is loaded, so that the game's code is there when its objects are
    // built. A module that fails to load does not stop the launch.
    GameScene::EnsureGameAssemblyLoaded(request.gameSlug, scenePath);
    if (!co_await scene.Load(scenePath, std::move(bundle))) co_return false;
    co_await LobbyHandOver::AnimateProgress(65, 75, Connecting, 0.2f);
    co_await WaitRealtime(0.2);

    // Asked again after each wait, since the scene can be unloaded while this coroutine is
    // suspended. Without the second check the display would be handed a null scene.
    if (IsInGame()) co_await HandOverSession(request);
    if (!IsInGame()) co_return false;
    display.HandOver(*scene.Get(), request.sceneName);
    // Applied again because the game's scene is active by now, and its code may have set a rate of
    // its own.
    ApplyTargetFrameRate(TargetFrameRate);
    LobbyHandOver::SetProgress(100, "Ready!");
    co_return true;
}

Routine GameLauncherManager::HandOverSession(LaunchRequest request) {
    const Object whileWaiting;
    const Future<bool> isGameReady = GameSession::HandOver(*scene.Get(), request, whileWaiting);
    // The bar moves with the time waited, not with real progress: 75 at the start, 90 after one
    // second, and held at 95 from about 1.3 seconds on. The future is polled once a frame.
    for (float waited = 0; !isGameReady.IsSet() && waited < GameEntryLimitSeconds; waited += Clock::RealDeltaTime()) {
        LobbyHandOver::SetProgress(std::min(95.f, 75 + 15 * waited), Connecting);
        co_await NextFrame();
    }
}

// The slide has to start before HideOverlay, because SlideInPreview gives up the picture at once
// when the overlay is not showing.
Routine GameLauncherManager::Reveal() {
    co_await LobbyHandOver::WaitForSteps();
    co_await WaitRealtime(0.45);
    LobbyHandOver::SetOverlayMotion(OverlayMakesWay);
    // The slide can outlast this routine and even the launcher, so the callback holds a Ref and
    // tests it. EndPreview is what sends the game's drawing back to the screen.
    LobbyHandOver::SlideInPreview(scene.BeginPreview(), GameSlideSeconds, [self = Ref(this)] {
        if (self) self->scene.EndPreview();
    });
    LobbyHandOver::HideOverlay();
}

// The common end of a failed launch, from the platform's answer to the loading of the scene. It
// clears the flag first, then removes what was loaded, and brings the lobby back under the error
// popup.
void GameLauncherManager::FailLaunch(const std::string& title, const std::string& message) {
    isLaunchingGame = false;
    UnloadGame();
    LobbyHandOver::HideOverlay();
    LobbyHandOver::ShowError(title, message);
    LobbyHandOver::ResumeLobby(LobbyIsSentBack);
}

} // namespace Platform::Core
