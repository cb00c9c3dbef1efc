/*
 * Relays orders to a browser process and turns the notes that come back into events, once per
 * frame in `Update`. The process starts with the first accepted `Load`. It is dropped when it ends
 * or when this component is destroyed.
 */
#include "bridges/WebView.h"

#include "engine/host/Window.h"
#include "engine/net/Url.h"
#include "engine/scene/Application.h"

namespace Platform {

using namespace Engine;
using namespace WebViewWire;

void WebView::Awake() { Screen::OnResized().Add(this, &WebView::FitToWindow); }

void WebView::Load(const std::string& address) {
    const auto url = Url::Parse(address);
    // Only noted here and raised by the next `Update`, so a listener added after this call still
    // hears it. A refused address leaves the current page as it is.
    addressRefused = !url || (url->scheme != "http" && url->scheme != "https");
    if (addressRefused) return;
    if (!browser) browser.emplace(Window::NativeId());
    // The size goes out before the address, as resize events tell only of later changes.
    FitToWindow();
    Send({Verb::Load, 0, address});
}

void WebView::RunScript(std::string code) { Send({Verb::Script, 0, std::move(code)}); }

void WebView::Show() { Send({Verb::Show}); }

// A note has one number, so the height travels as text.
void WebView::FitToWindow() { Send({Verb::Frame, Screen::Width(), std::to_string(Screen::Height())}); }

void WebView::Send(Note order) {
    // Orders given before the first accepted `Load` are dropped.
    if (browser) browser->Send(std::move(order));
}

void WebView::Update() {
    // The flag is cleared before the event, so a listener that loads another bad address gets a
    // report of its own.
    if (std::exchange(addressRefused, false)) onPageError.Raise(UnsupportedAddress, "Only http and https are loaded.");
    if (!browser) return;
    for (const Note& note : browser->Receive()) {
        Report(note);
        // A listener may have destroyed this view, which resets the browser.
        if (!browser) return;
    }
    if (!browser->HasEnded()) return;
    // Reset before the event, so the end is reported once and a listener can start a new browser
    // with `Load`.
    browser.reset();
    onPageError.Raise(BrowserEnded, "The browser could not start, or has ended.");
}

void WebView::Report(const Note& note) {
    switch (note.verb) {
    case Verb::Finished: return onPageFinished.Raise(note.number, note.text);
    case Verb::Failed: return onPageError.Raise(note.number, note.text);
    case Verb::Message: return onMessage.Raise(note.text);
    case Verb::Back: return onCloseRequested.Raise();
    default: return;
    }
}

} // namespace Platform
