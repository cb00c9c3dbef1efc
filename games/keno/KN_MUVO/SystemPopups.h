#pragma once

#include "Widgets.h"
#include "kit/popups/Dialog.h"
#include "kit/session/Session.h"

namespace Platform::Games::KN_MUVO {

/// The popups that lie over the input blocker: reconnecting, disconnected, quit, and one message at a time. The
/// platform finds it as "UIManager", for the back key and the focus.
class SystemPopups : public Component {
public:
    SystemPopups(Node& layer, Game game, Session& session);

    void OpenQuitPopup();
    void CloseQuitPopup();
    void ClosePopup(Node&) { CloseQuitPopup(); }
    /// "1" means focused. The host sends it, and each of the window's focus and pause reports comes here by its own
    /// value: logged, the sound silenced or given back, and handed on to the background limit.
    void OnFocusChanged(std::string value);

    Ref<Node> QuitPopup_Object;

private:
    void Start() override { StartRoutine(WaitForInitData()); }
    void OnApplicationFocus(bool focused) override { OnFocusChanged(focused ? "1" : "0"); }
    void OnApplicationPause(bool paused) override { OnFocusChanged(paused ? "0" : "1"); }
    /// Without init data for 5 s of game time from the start, the game cannot be played: the disconnected popup, whose
    /// one button leaves.
    Routine WaitForInitData();
    void BuildErrorPopup(Node& layer);
    /// The controller's side of a focus change, on its way to the background limit.
    void HandleFocusChange(bool focus);

    Game game;
    Ref<Session> session;
    Popup quit, disconnected;
};

} // namespace Platform::Games::KN_MUVO
