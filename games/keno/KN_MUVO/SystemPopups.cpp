/*
 * Builds the reconnect, disconnect, error and quit popups, wires them to game events, and passes
 * focus changes on to audio and session. Link events open and close the first two. Confirming the
 * quit or disconnect popup raises OnGameExit and leaves the exit itself to that event's listeners.
 * WaitForInitData also brings up the disconnect popup when the init data is late.
 */
#include "SystemPopups.h"

namespace Platform::Games::KN_MUVO {
namespace {

// These strings are separate from the C++ names, and the class itself goes by UIManager here.
// Renaming a member must leave its string alone, or lookups by name stop finding it.
const auto popupsInfo = Reflect<SystemPopups>("Platform.Games.KN_MUVO", "UIManager")
                            .Field("QuitPopup_Object", &SystemPopups::QuitPopup_Object)
                            .Method("OpenQuitPopup", &SystemPopups::OpenQuitPopup)
                            .Method("CloseQuitPopup", &SystemPopups::CloseQuitPopup)
                            .Method("ClosePopup", &SystemPopups::ClosePopup)
                            .Method("OnFocusChanged", &SystemPopups::OnFocusChanged);

// The Popup base is constructed before the dialog member, which needs the base's panel to build
// its box in.
struct DialogPopup : Popup {
    DialogPopup(Node& layer, std::string name, const DialogOptions& options)
        : Popup(Blank(layer, std::move(name))), dialog(BuildDialog(*panel, "Box", options)) {
        box = dialog.node;
    }

    Dialog dialog;
};

} // namespace

SystemPopups::SystemPopups(Node& layer, Game given, Session& link) : game(std::move(given)), session(link) {
    const DialogPopup reconnect(layer, "ReconnectPopup",
                                {"loader-circle", "Reconnecting", "Please wait while we try to reach the server."});
    // Like the popups it lies on, it keeps the real clock.
    reconnect.dialog.icon->GetNode().Add<Spinner>().time = TimeBase::Real;
    const DialogPopup disconnect(layer, "DisconnectPopup",
                                 {"wifi-off", "Disconnected", "The connection to the game was lost.", "OK"});
    BuildErrorPopup(layer);
    const DialogPopup asking(layer, "QuitPopup",
                             {"log-out", "Exit Game", "Do you want to leave the game?", "YES", "NO"});
    // Kept as members because methods that run after this constructor show and close them.
    quit = asking;
    disconnected = disconnect;
    QuitPopup_Object = quit.panel;

    GameEvents& events = *game.events;
    // The handlers capture the popups by value, since these locals are gone by the time an event
    // fires.
    events.OnConnectionUnstable.Add(this, [reconnect] { reconnect.Show(); });
    // Closes both, as the disconnect popup may be up from a lost link or from the wait for init
    // data.
    events.OnConnectionRestored.Add(this, [reconnect, disconnect] {
        reconnect.Close();
        disconnect.Close();
    });
    events.OnConnectionLost.Add(this, [disconnect] { disconnect.Show(); });
    disconnect.dialog.confirm->onClick.Add(this, [this] { game.events->OnGameExit.Raise(); });
    asking.dialog.cancel->onClick.Add(this, &SystemPopups::CloseQuitPopup);
    asking.dialog.confirm->onClick.Add(this, [this] {
        // The yes has its click, and closing the popup its own.
        game.audio->PlayButtonClick();
        CloseQuitPopup();
        game.events->OnGameExit.Raise();
    });
}

// Counts frame time and gives up past five seconds. Data that arrives in the frame that crosses
// the limit still wins, because the flag is read again before the popup is shown. A session that
// is exiting or already lost gets no popup from here.
Routine SystemPopups::WaitForInitData() {
    double elapsed = 0;
    while (!game.model->hasInitData) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        if (elapsed <= 5 || game.model->hasInitData) continue;
        if (!session->isExiting && !session->IsLost()) disconnected.Show();
        co_return;
    }
}

void SystemPopups::BuildErrorPopup(Node& layer) {
    // One popup serves all errors: its message is left out here and set by each event, so a later
    // error replaces the text of an earlier one.
    const DialogPopup error(layer, "ErrorPopup", {.icon = "triangle-alert", .title = "Notice", .confirm = "OK"});
    game.events->OnError.Add(this, [this, error](const std::string& message) {
        error.dialog.message->SetText(message);
        error.Show();
        game.audio->Play("error");
    });
    const auto close = [this, error] {
        game.audio->PlayButtonClick();
        error.Close();
    };
    error.dialog.confirm->onClick.Add(this, close);
    // A click on a direct child of the panel closes the popup as well, not just one on OK.
    for (const Ref<Node>& anywhere : error.panel->Children()) anywhere->Add<PointerEvents>().onClick.Add(this, close);
}

void SystemPopups::OpenQuitPopup() {
    game.audio->PlayButtonClick();
    quit.Show();
}

void SystemPopups::CloseQuitPopup() {
    game.audio->PlayButtonClick();
    quit.Close();
}

void SystemPopups::OnFocusChanged(std::string value) {
    // Only "1" means focused. Other values, the empty string included, mute the sound and are
    // passed on as lost focus.
    const bool focused = value == "1";
    Log::Info("[UIManager] Focus changed: {} (focused: {})", value, focused ? "True" : "False");
    game.audio->SetMuteAll(!focused);
    HandleFocusChange(focused);
}

void SystemPopups::HandleFocusChange(bool focus) {
    Log::Info("[GameController] HandleFocusChange - focus: {}", focus ? "True" : "False");
    // SocketBackendService::Options sets the session's focus source to HostMessage, so the change
    // is handed to it from here.
    session->HandleFocusChange(focus);
}

} // namespace Platform::Games::KN_MUVO
