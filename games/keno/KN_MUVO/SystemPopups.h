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
    /// "1" means focused.
    void OnFocusChanged(std::string value);

    Ref<Node> QuitPopup_Object;

private:
    void Start() override { StartRoutine(WaitForInitData()); }
    /// Without init data for 5 s of game time from the start, the game cannot be played: the disconnected popup, whose
    /// one button leaves.
    Routine WaitForInitData();
    void BuildErrorPopup(Node& layer);
    /// Where the host's focus message and the window's own focus meet, on their way to the background limit.
    void HandleFocusChange(bool focus);

    Game game;
    Ref<Session> session;
    Popup quit, disconnected;
};

} // namespace Platform::Games::KN_MUVO
