/*
 * Takes a web game from its launch to the return to the lobby. OpenGame is given the page's
 * address, OpenSocketGame gets it through PlaygroundLink; both reset the state of the last launch
 * and start a routine that covers the lobby, loads the page and reveals it. Callbacks from the
 * page set isPageReady and isGameContentReady, which that routine polls once a frame. Exit
 * requests and errors meet in CloseGame, which stops the opening before it starts Close.
 */
#include "core/launch/web/WebGameManager.h"

#include "core/launch/Addresses.h"
#include "core/launch/GameLauncherManager.h"
#include "core/launch/LobbyHandOver.h"
#include "core/launch/media/AudioManager.h"
#include "core/launch/web/PageScript.h"
#include "core/services/auth/UserSession.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {
namespace {

using In = ViewInAnimationType;
using Out = ViewOutAnimationType;

constexpr ViewMotion LobbyLeaves{In::SlideFromRight, Out::SlideToRight, 1.6f, 1.6f};
constexpr ViewMotion OverlayOpens{In::SlideFromLeft, Out::FadeOut, 1.6f, 1, Ease::OutCubic, Ease::InOutQuad};
constexpr ViewMotion OverlayCloses{In::FadeIn, Out::SlideToLeft, 0.45f, 1.4f, Ease::OutQuad};
constexpr ViewMotion LobbyReturns{In::SlideFromRight, Out::SlideToRight, 1.4f, 1.4f};

void Note(std::string_view message) { PlatformLogger::Log(WebGameTag, message); }
void NoteError(std::string_view message) { PlatformLogger::LogError(WebGameTag, message); }
std::string_view SlugOrUnknown(std::string_view slug) { return slug.empty() ? "unknown" : slug; }

/// The launcher has the overlay up already; the download queue has not.
Routine PrepareOverlay() {
    if (!UIManager::Instance()->IsViewShowing<LoadingOverlayView>()) {
        LobbyHandOver::HideLobby(LobbyLeaves);
        LobbyHandOver::PrepareOverlay(OverlayOpens);
        LobbyHandOver::ShowOverlay(LoadingSourceType::GameLaunching, "Loading game...", "Launching Game");
    }
    LobbyHandOver::ClaimOverlay(LoadingSourceType::GameLaunching);
    // The lobby is suspended only once the overlay hides it, or the player would see it stop.
    co_await LobbyHandOver::WaitUntilCovered();
    LobbyHandOver::SuspendLobbyImmediate();
}

// Progress is in percent and patience in seconds of real time. With {15, 45, 10, 12} the bar
// reaches 45 after 3 seconds and can stand there for 9 more.
struct Creep {
    float from, to, perSecond;
    double patience;
    const char* message;
};

/// Lets the progress creep on until `isDone` or the end of the patience, and gives what it has come to.
Task<float> CreepUntil(std::function<bool()> isDone, Creep creep) {
    float progress = creep.from;
    LobbyHandOver::SetProgress(progress, creep.message);
    for (const double deadline = Clock::RealTime() + creep.patience; !isDone() && Clock::RealTime() < deadline;) {
        progress = std::min(progress + creep.perSecond * Clock::RealDeltaTime(), creep.to);
        LobbyHandOver::SetProgress(progress, creep.message);
        co_await NextFrame();
    }
    // Running out of patience is not reported: a caller that cares must test its condition again.
    // The value lets the next stage go on from where the bar stands.
    co_return progress;
}

} // namespace

void WebGameManager::Awake() {
    Singleton::Awake();
    // A second copy must not take the place of the registered service.
    if (!IsInstance()) return;
    PlatformContainer::RegisterService<IWebGameManager>(this);
    // A logout must not be followed by the lobby coming back.
    GameLauncherManager::OnLaunchAbandoned.Add(this, [this] { closeRoutine.Stop(); });
}

void WebGameManager::OnDestroy() {
    EmitExitAndTeardownSocketImmediate();
    Singleton::OnDestroy();
}

// Opening

void WebGameManager::OpenGame(const std::string& url, const std::string& gameSlug, const std::string&) {
    if (url.empty()) return NoteError("Cannot open web game: URL is null or empty.");
    ResetForLaunch(url, gameSlug, false);
    Note(fmt::format("Opening web game '{}' -> {}", SlugOrUnknown(gameSlug), WithoutQuery(url)));
    webOpenRoutine = StartRoutine(OpenByAddress());
}

void WebGameManager::OpenSocketGame(const std::string& realtimeUrl, const std::string& shortToken,
                                    const std::string& gameSlug, const std::string&) {
    if (realtimeUrl.empty() || shortToken.empty())
        return NoteError("Cannot open socket web game: realtimeUrl or shortToken is null or empty.");
    ResetForLaunch({}, gameSlug, true);
    Note(
        fmt::format("Connecting to /playground for '{}' at {}...", SlugOrUnknown(gameSlug), WithoutQuery(realtimeUrl)));
    webOpenRoutine = StartRoutine(OpenByServer(realtimeUrl, shortToken));
}

void WebGameManager::ResetForLaunch(const std::string& url, const std::string& gameSlug, bool withBackButton) {
    // Both routines stop before the view and the connection go, since they use them. A Close left
    // running would also reach MarkClosed and wipe the address of the new launch.
    webOpenRoutine.Stop();
    closeRoutine.Stop();
    DestroyWebView();
    link.Teardown();
    isOpen = true;
    // Left over from the last page, these flags would end the waits of the new launch at once.
    isPageReady = false;
    isGameContentReady = false;
    showBackButton = withBackButton;
    activeUrl = url;
    activeSlug = gameSlug;
    LobbyHandOver::SuspendMusic();
}

Routine WebGameManager::OpenByAddress() {
    co_await PrepareOverlay();
    // Without settle time the page is shown as soon as it has loaded, and "ready" is not waited
    // for.
    co_await LoadAndReveal(10, 0);
}

// The strings are taken by value because the routine outlives the call that started it.
Routine WebGameManager::OpenByServer(std::string realtimeUrl, std::string token) {
    co_await PrepareOverlay();
    LobbyHandOver::SetProgress(15, "Connecting to game server...");
    link.Connect(this, realtimeUrl, token);
    co_await CreepUntil([this] { return !link.PageAddress().empty() || !link.Error().empty(); },
                        {15, 45, 10, PlaygroundLink::SocketInitTimeoutSeconds, "Initializing game..."});
    // An error comes first, even if an address is there too; with neither, the wait has timed out.
    if (!link.Error().empty() || link.PageAddress().empty()) {
        const std::string failure = link.Error().empty() ? "Timed out waiting for game initialization." : link.Error();
        NoteError(fmt::format("Socket game launch failed for '{}': {}", activeSlug, failure));
        link.Teardown();
        co_return CloseWithError("Launch Failed", failure);
    }
    activeUrl = link.PageAddress();
    Note(fmt::format("Resolved game:init URL for '{}' -> {}", SlugOrUnknown(activeSlug), WithoutQuery(activeUrl)));
    co_await LoadAndReveal(50, SocketPostLoadSettleSeconds);
}

Routine WebGameManager::LoadAndReveal(float progress, double settleSeconds) {
    OpenWebView();
    // A page that outlasts its patience is shown all the same. A page that reports an error does
    // not get that far, as OnPageError closes the game and stops this routine.
    progress = co_await CreepUntil([this] { return isPageReady; },
                                   {progress, 85, 25, PageLoadPatienceSeconds, "Loading game..."});
    if (settleSeconds > 0) {
        // The rate spreads 13 points, the way from 85 to 98, over the settle time. A page that
        // loaded when the bar stood at 60 comes to 73 at most, and the bar then jumps to 100.
        co_await CreepUntil([this] { return isGameContentReady; },
                            {progress, 98, float(13 / settleSeconds), settleSeconds, "Loading game..."});
    }
    LobbyHandOver::SetProgress(100, "Ready!");
    co_await WaitRealtime(0.25);
    // The page is shown before the overlay goes, so that there is something behind it.
    webView->Show();
    LobbyHandOver::HideOverlay();
}

// The page

void WebGameManager::OpenWebView() {
    webView = GetNode().AddChild("WebView").Add<WebView>();
    // The listeners come before Load, so that none of its events is lost.
    webView->onPageFinished.Add(this, &WebGameManager::OnPageFinished);
    webView->onPageError.Add(this, &WebGameManager::OnPageError);
    webView->onMessage.Add(this, &WebGameManager::OnPageMessage);
    webView->onCloseRequested.Add(this, [this] { CloseGame(true); });
    webView->Load(activeUrl);
}

void WebGameManager::DestroyWebView() {
    if (webView) webView->GetNode().Destroy();
}

void WebGameManager::OnPageFinished(int status, const std::string& address) {
    Note(fmt::format("Page finished loading ({}): {}", status, WithoutQuery(address)));
    isPageReady = true;
    // A new page knows nothing of the script in the previous one, so it is run after each load;
    // its flags keep the parts from starting twice in one page.
    webView->RunScript(PageScript(showBackButton));
}

void WebGameManager::OnPageError(int code, const std::string& reason) {
    NoteError(fmt::format("Page error ({}): {}", code, WithoutQueries(reason)));
    CloseWithError("Load Failed", fmt::format("Could not load game page ({}).", code));
}

void WebGameManager::OnPageMessage(const std::string& text) {
    Note("Page message: " + WithoutQueries(Url::Unescape(text)));
    // Messages that a page posts through the bridge arrive percent-encoded. A bare GAME_EXIT has
    // nothing to encode and matches in lower case; a JSON text does not match and is only logged.
    const std::string path = ToLower(text);
    if (path == "ready") isGameContentReady = true;
    else if (path == "exit" || path == "onexit" || path == "close" || path == "game_exit") CloseGame(true);
}

void WebGameManager::OnWebGLIframeLoaded(const std::string& address) {
    Note("WebGL iframe loaded: " + WithoutQuery(address));
    // Only the page is marked ready here, not its content, so a launch through the server still
    // goes through the settle wait.
    isPageReady = true;
}

void WebGameManager::OnWebGLIframeError(const std::string& text) {
    NoteError("WebGL iframe error: " + WithoutQueries(text));
    CloseWithError("Load Failed", text);
}

void WebGameManager::OnWebGLIframeExitRequested(const std::string& reason) {
    Note(fmt::format("WebGL iframe exit requested ({}).", reason));
    CloseGame(true);
}

void WebGameManager::OnWebGLIframeMessage(const std::string& text) {
    Note("WebGL iframe message: " + WithoutQueries(text));
}

// Closing

void WebGameManager::CloseGame(bool restoreLobby) {
    // The button, the page and an error can each ask for the close. isOpen stays true until Close
    // is nearly done, so the running routine is what turns later requests away.
    if (!isOpen || closeRoutine) return;
    // The opening would otherwise go on to show the view that is destroyed next.
    webOpenRoutine.Stop();
    DestroyWebView();
    if (restoreLobby) {
        closeRoutine = StartRoutine(Close());
        return;
    }
    MarkClosed();
    EmitExitAndTeardownSocketImmediate();
    LobbyHandOver::HideOverlay();
}

void WebGameManager::CloseWithError(const std::string& title, const std::string& message) {
    // If the game is already closing this call does nothing, but the error is still shown.
    CloseGame(true);
    LobbyHandOver::ShowError(title, message);
}

Routine WebGameManager::Close() {
    Note(fmt::format("Closing web game '{}'...", activeSlug.empty() ? WithoutQuery(activeUrl) : activeSlug));
    const bool exitWasSent = link.EmitExit();
    LobbyHandOver::PrepareOverlay(OverlayCloses);
    LobbyHandOver::ShowOverlay(LoadingSourceType::GameExiting, "Closing game...", "Closing Game");
    LobbyHandOver::SetProgress(20, "Closing game...");
    // Gives the exit message time to leave before the connection is closed.
    if (exitWasSent) co_await WaitRealtime(0.25);
    // Also one that is still connecting, or it would open a session that nobody plays.
    link.Teardown();
    co_await LobbyHandOver::WaitUntilCovered();

    // The name and address are needed for the log above, and isOpen for the guard in CloseGame, so
    // they are cleared this late.
    MarkClosed();
    Note("Refreshing user profile after web game exit...");
    UserSession::Instance()->FetchUserMe();
    LobbyHandOver::SetProgress(100, "Returning to lobby...");
    co_await WaitRealtime(0.2);

    // Orientation is settled while the overlay still covers the screen, and before the lobby comes
    // back.
    ScreenLocks::LockToLandscape();
    LobbyHandOver::ApplyPlatformOrientation();
    LobbyHandOver::ResumeLobby(LobbyReturns);
    LobbyHandOver::HideOverlay();
    if (const auto audio = AudioManager::Instance()) audio->OnGameExited();
}

void WebGameManager::MarkClosed() {
    isOpen = false;
    activeUrl.clear();
    activeSlug.clear();
}

void WebGameManager::EmitExitAndTeardownSocketImmediate() {
    // There is no pause between the two, unlike in Close, because the callers, OnDestroy among
    // them, cannot wait.
    link.EmitExit();
    link.Teardown();
}

} // namespace Platform::Core
