#pragma once

#include "bridges/webview/BrowserProcess.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Platform {

/// A web page over the whole window, with scripts on and no access to local files. It stays unseen until `Show`,
/// follows the window's size, and is gone with this component. Links and the windows that the page opens stay inside.
///
/// A browser engine in another process draws it: into the client's window under X11, else into a window of its own.
class WebView final : public Engine::Component {
public:
    /// The function that a script of the page calls with a text, to raise `onMessage`.
    static constexpr std::string_view sendFunction = "(text => window.webkit.messageHandlers.host.postMessage(text))";

    /// An address that is not http or https ends in `onPageError`, in the next frame.
    void Load(const std::string& address);
    /// Runs in the page that is loaded now.
    void RunScript(std::string code);
    void Show();

    /// The status code and the address, after every load.
    Engine::Event<int, std::string> onPageFinished;
    /// A code and a reason. Also when the browser cannot start, or dies.
    Engine::Event<int, std::string> onPageError;
    Engine::Event<std::string> onMessage;
    /// The back key, or the page closing itself. The view stays until it is destroyed.
    Engine::Event<> onCloseRequested;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { browser.reset(); }

    void Send(WebViewWire::Note order);
    void FitToWindow();
    void Report(const WebViewWire::Note& note);

    std::optional<BrowserProcess> browser;
    bool addressRefused = false;
};

} // namespace Platform
