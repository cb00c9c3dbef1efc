#pragma once

#include "bridges/WebView.h"
#include "core/launch/IWebGameManager.h"
#include "core/launch/web/PlaygroundLink.h"
#include "core/services/Singleton.h"

namespace Platform::Core {

/// Runs the games that are web pages, one at a time: it loads the page behind the loading overlay, shows it when it is
/// ready, and brings the lobby back when the page, the player or an error ends the game.
class WebGameManager final : public Singleton<WebGameManager>, public IWebGameManager {
public:
    bool IsWebGameOpen() const override { return isOpen; }

    void OpenGame(const std::string& url, const std::string& gameSlug, const std::string& orientation) override;
    /// The game's server tells the page's address. Such a page gets a button back to the lobby.
    void OpenSocketGame(const std::string& realtimeUrl, const std::string& shortToken, const std::string& gameSlug,
                        const std::string& orientation) override;
    /// Without `restoreLobby` it closes at once.
    void CloseGame(bool restoreLobby) override;

    // For a page that hosts the client, and shows the game in a frame of its own.
    void OnWebGLIframeLoaded(const std::string& address);
    void OnWebGLIframeError(const std::string& text);
    void OnWebGLIframeExitRequested(const std::string& reason);
    void OnWebGLIframeMessage(const std::string& text);

private:
    static constexpr double PageLoadPatienceSeconds = 6;
    static constexpr double SocketPostLoadSettleSeconds = 4.5;

    void Awake() override;
    void OnDestroy() override;

    void ResetForLaunch(const std::string& url, const std::string& gameSlug, bool withBackButton);
    Routine OpenByAddress();
    Routine OpenByServer(std::string realtimeUrl, std::string token);
    Routine LoadAndReveal(float progress, double settleSeconds);
    Routine Close();
    void CloseWithError(const std::string& title, const std::string& message);
    void MarkClosed();
    void EmitExitAndTeardownSocketImmediate();

    void OpenWebView();
    void DestroyWebView();
    void OnPageFinished(int status, const std::string& address);
    void OnPageError(int code, const std::string& reason);
    void OnPageMessage(const std::string& text);

    bool isOpen = false;
    std::string activeUrl;
    std::string activeSlug;
    bool showBackButton = false;
    bool isPageReady = false;
    bool isGameContentReady = false;

    Ref<WebView> webView;
    PlaygroundLink link;
    RoutineHandle webOpenRoutine;
    RoutineHandle closeRoutine;
};

} // namespace Platform::Core
