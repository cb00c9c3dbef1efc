#pragma once

#include "kit/arcade/Widgets.h"
#include "kit/audio/GameAudio.h"
#include "kit/popups/PlainPopups.h"
#include "kit/session/Session.h"

namespace Kit::Arcade {

/// An arcade game's popups: the system's, the settings, and any sheet that the game adds. It is also where the host
/// reports the focus.
class UIManager : public PlainPopups {
public:
    UIManager(Node& holder, Session& session, GameAudio& audio);

    /// An empty card among the popups, whose corner button closes it.
    Node& AddSheet(std::string name, const std::string& title, Vec2 size);
    /// One that is filled with marked-up text, and opens at its top.
    Node& AddTextSheet(std::string name, const std::string& title, const std::string& text);
    void OpenOnClick(Button& button, Node& popup);

    void LowBalPopup() { OpenPopup(*LBPopup_Object); }
    void OpenQuitPopup() { OpenPopup(*QuitPopup_Object); }
    void CallOnExitFunction() { session->CloseSocket(); }
    /// "1" means focused.
    void OnFocusChanged(std::string value);

    /// Opening a popup closes the one before it.
    bool oneAtATime = false;
    Ref<Node> SettingsPopup_Object;

private:
    void BuildSettings();
    void Opened(const Ref<Node>& popup);

    Ref<Session> session;
    Ref<GameAudio> audio;
    Ref<Node> latest;
};

} // namespace Kit::Arcade
