// The program behind a web view: `webview PARENT` shows pages in a child of the X11 window PARENT, or in a window of
// its own when that is 0. It takes its orders from the socket of Wire.h, and ends when the client closes that.

#include "bridges/webview/Wire.h"

#include <fcntl.h>
#include <gdk/gdkx.h>
#include <glib-unix.h>
#include <sys/socket.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <array>
#include <vector>

namespace Platform::WebViewWire {
namespace {

/// Where an embedded page waits to be shown. It is mapped all along, so that it is laid out and its timers run.
constexpr int outOfSight = -16000;
constexpr std::size_t longestMessage = 4096;

void Tell(Note note) {
    const std::string encoded = Encode(std::move(note));
    if (send(socketDescriptor, encoded.data(), encoded.size(), MSG_NOSIGNAL) < 0) gtk_main_quit();
}

/// Connects a lambda without captures.
template <class Handler> void On(void* object, const char* signal, Handler handler, void* data = nullptr) {
    g_signal_connect_data(object, signal, GCallback(+handler), data, nullptr, GConnectFlags{});
}

/// The web, and what pages make themselves. Never a file of this machine.
bool MayVisit(const char* address) {
    const char* scheme = g_uri_peek_scheme(address);
    const std::array allowed{"http", "https", "about", "blob", "data"};
    return std::ranges::any_of(allowed, [&](const char* each) { return g_strcmp0(each, scheme) == 0; });
}

gboolean DecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return false;
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (!*address || MayVisit(address)) return false;
    webkit_policy_decision_ignore(decision);
    return true;
}

class Browser {
public:
    explicit Browser(Window parentWindow) : parent(parentWindow) {
        OpenWindow();
        page = NewPage();
        Stack(page);
        WatchPage();
    }

    void Obey(const Note& order) {
        switch (order.verb) {
        case Verb::Frame: return Resize(order.number, std::atoi(order.text.c_str()));
        case Verb::Load: return webkit_web_view_load_uri(page, order.text.c_str());
        case Verb::Script:
            return webkit_web_view_evaluate_javascript(page, order.text.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr);
        case Verb::Show: return Show();
        default: return;
        }
    }

private:
    Window OwnId() const { return gdk_x11_window_get_xid(gtk_widget_get_window(window)); }

    void OpenWindow() {
        window = gtk_window_new(parent ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(window), "Velquora");
        stack = gtk_stack_new();
        gtk_container_add(GTK_CONTAINER(window), stack);
        gtk_widget_show(stack);
        const auto onDelete = [](GtkWidget*, GdkEvent*) -> gboolean {
            Tell({Verb::Back});
            return true;
        };
        const auto onKey = [](GtkWidget*, GdkEventKey* key, Browser* self) -> gboolean {
            if (key->keyval != GDK_KEY_Escape && key->keyval != GDK_KEY_Back) return false;
            self->GoBack();
            return true;
        };
        On(window, "delete-event", onDelete);
        On(window, "key-press-event", onKey, this);
        gtk_widget_realize(window);
        if (!parent) return;
        gdk_x11_display_set_window_scale(gdk_display_get_default(), 1);
        gtk_window_move(GTK_WINDOW(window), outOfSight, 0);
        XReparentWindow(gdk_x11_get_default_xdisplay(), OwnId(), parent, outOfSight, 0);
        gtk_widget_show(window);
        KeepOutOfSight();
    }

    /// Nothing of a visit stays on the disk.
    static WebKitWebView* NewPage() {
        WebKitWebContext* context = webkit_web_context_new_ephemeral();
        On(context, "download-started",
           [](WebKitWebContext*, WebKitDownload* download) { webkit_download_cancel(download); });
        auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
        WebKitSettings* settings = webkit_web_view_get_settings(view);
        webkit_settings_set_javascript_can_open_windows_automatically(settings, true);
        webkit_settings_set_media_playback_requires_user_gesture(settings, false);
        // The page already fills the window, whose size is the client's business.
        webkit_settings_set_enable_fullscreen(settings, false);
        return view;
    }

    void WatchPage() {
        WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(page);
        webkit_user_content_manager_register_script_message_handler(content, "host");
        On(content, "script-message-received::host", [](WebKitUserContentManager*, WebKitJavascriptResult* result) {
            g_autofree char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
            Tell({Verb::Message, 0, std::string(text ? text : "").substr(0, longestMessage)});
        });
        const auto onChange = [](WebKitWebView*, WebKitLoadEvent event, Browser* self) { self->OnLoadChanged(event); };
        const auto onFailure = [](WebKitWebView*, WebKitLoadEvent, char*, GError* error, Browser* self) -> gboolean {
            self->OnLoadFailed(*error);
            return true;
        };
        On(page, "load-changed", onChange, this);
        On(page, "load-failed", onFailure, this);
        On(page, "close", [](WebKitWebView*) { Tell({Verb::Back}); });
        On(page, "web-process-terminated", [](WebKitWebView*, WebKitWebProcessTerminationReason) {
            Tell({Verb::Failed, BrowserEnded, "The page stopped working."});
        });
    }

    void OnLoadChanged(WebKitLoadEvent event) {
        if (event == WEBKIT_LOAD_STARTED) loadWasCut = false;
        if (event != WEBKIT_LOAD_FINISHED || loadWasCut) return;
        WebKitWebResource* resource = webkit_web_view_get_main_resource(page);
        WebKitURIResponse* response = resource ? webkit_web_resource_get_response(resource) : nullptr;
        const char* address = webkit_web_view_get_uri(page);
        // The engine answers an address that it blocks, as for its port, with an empty page and no error.
        if (!address || g_str_has_prefix(address, "about:"))
            return Tell({Verb::Failed, UnsupportedAddress, "The address is blocked."});
        Tell({Verb::Finished, response ? int(webkit_uri_response_get_status_code(response)) : 0, address});
    }

    void OnLoadFailed(const GError& error) {
        loadWasCut = true;
        // A page that moves on to another cancels its own load.
        if (g_error_matches(&error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) return;
        Tell({Verb::Failed, error.code, error.message});
    }

    /// Puts the page, or a window that it opened, on top.
    void Stack(WebKitWebView* view) {
        const GdkRGBA black{0, 0, 0, 1};
        webkit_web_view_set_background_color(view, &black);
        On(view, "decide-policy", DecidePolicy);
        On(view, "context-menu", []() -> gboolean { return true; });
        On(view, "run-file-chooser", [](WebKitWebView*, WebKitFileChooserRequest* request) -> gboolean {
            webkit_file_chooser_request_cancel(request);
            return true;
        });
        const auto onCreate = [](WebKitWebView* opener, WebKitNavigationAction*, Browser* self) {
            return self->OpenPopup(opener);
        };
        const auto onPress = [](GtkWidget*, GdkEvent*, Browser* self) -> gboolean {
            self->TakeKeyboard();
            return false;
        };
        On(view, "create", onCreate, this);
        On(view, "button-press-event", onPress, this);
        gtk_container_add(GTK_CONTAINER(stack), GTK_WIDGET(view));
        gtk_widget_show(GTK_WIDGET(view));
        views.push_back(GTK_WIDGET(view));
        ShowTopmost();
    }

    GtkWidget* OpenPopup(WebKitWebView* opener) {
        GtkWidget* popup = webkit_web_view_new_with_related_view(opener);
        On(popup, "close", [](GtkWidget* closed, Browser* self) { self->ClosePopup(closed); }, this);
        Stack(WEBKIT_WEB_VIEW(popup));
        return popup;
    }

    void ClosePopup(GtkWidget* popup) {
        std::erase(views, popup);
        gtk_widget_destroy(popup);
        ShowTopmost();
    }

    void ShowTopmost() {
        gtk_stack_set_visible_child(GTK_STACK(stack), views.back());
        gtk_widget_grab_focus(views.back());
    }

    void GoBack() {
        if (views.size() > 1) ClosePopup(views.back());
        else Tell({Verb::Back});
    }

    void Resize(int width, int height) {
        // A window of its own is the player's to size, once it shows.
        if (!parent && gtk_widget_get_visible(window)) return;
        gtk_window_resize(GTK_WINDOW(window), width, height);
        if (parent) return KeepOutOfSight();
        GtkAllocation box{0, 0, width, height};
        gtk_widget_get_preferred_size(stack, nullptr, nullptr);
        gtk_widget_size_allocate(stack, &box);
    }

    void Show() {
        isShown = true;
        if (parent) gtk_window_move(GTK_WINDOW(window), 0, 0);
        else gtk_window_present(GTK_WINDOW(window));
    }

    /// Mapping the window and sizing it each let the toolkit place it anew, at the parent's corner, where a page that
    /// is still loading would cover the client.
    void KeepOutOfSight() {
        if (isShown) return;
        gtk_window_move(GTK_WINDOW(window), outOfSight, 0);
        XMoveWindow(gdk_x11_get_default_xdisplay(), OwnId(), outOfSight, 0);
    }

    /// No window manager gives the keyboard to a child window. It goes back to the client when this one is gone.
    void TakeKeyboard() {
        if (parent) XSetInputFocus(gdk_x11_get_default_xdisplay(), OwnId(), RevertToParent, CurrentTime);
    }

    const Window parent;
    GtkWidget* window = nullptr;
    GtkWidget* stack = nullptr;
    WebKitWebView* page = nullptr;
    /// The page, then the windows that it opened.
    std::vector<GtkWidget*> views;
    bool loadWasCut = false;
    bool isShown = false;
};

gboolean ReadOrders(int, GIOCondition, void* browser) {
    static std::string received;
    std::array<char, 4096> chunk;
    const ssize_t count = read(socketDescriptor, chunk.data(), chunk.size());
    if (count <= 0) {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
    }
    received.append(chunk.data(), std::size_t(count));
    while (const auto order = Take(received)) static_cast<Browser*>(browser)->Obey(*order);
    return G_SOURCE_CONTINUE;
}

} // namespace
} // namespace Platform::WebViewWire

int main(int count, char** arguments) {
    using namespace Platform::WebViewWire;
    const Window parent = count > 1 ? std::strtoul(arguments[1], nullptr, 10) : 0;
    // The engine's own processes must not keep the socket open, or the client would not see this one end.
    fcntl(socketDescriptor, F_SETFD, FD_CLOEXEC);
    if (parent) g_setenv("GDK_BACKEND", "x11", true);
    g_setenv("NO_AT_BRIDGE", "1", false);
    if (!gtk_init_check(nullptr, nullptr)) return EXIT_FAILURE;

    Browser browser(parent);
    g_unix_fd_add(socketDescriptor, GIOCondition(G_IO_IN | G_IO_HUP), ReadOrders, &browser);
    gtk_main();
}
