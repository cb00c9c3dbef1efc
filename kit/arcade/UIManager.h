#pragma once

#include "kit/arcade/Widgets.h"
#include "kit/popups/GamePopups.h"

namespace Kit::Arcade {

/// An arcade game's popups: the system's, the settings, and any sheet that the game adds. Every popup clicks as it
/// opens and closes.
class UIManager : public GamePopups {
public:
    /// Without a `switchSlide`, the settings' switches close in on their end as the other controls' looks do.
    UIManager(Node& holder, Session& session, GameAudio& audio, std::optional<Toggle::Slide> switchSlide = {});

    /// One that is filled with marked-up text. It opens where the player last left its text, or at its top with
    /// `opensAtTop`.
    Node& AddTextSheet(std::string name, const std::string& title, const std::string& text, bool opensAtTop = false);

    void LowBalPopup() { OpenPopup(*LBPopup_Object); }
    void OpenQuitPopup() { OpenPopup(*QuitPopup_Object); }
    void CallOnExitFunction() { session->CloseSocket(); }

    /// Opening a popup closes the one before it, but for a notice that the game is over, which stays beneath it.
    bool oneAtATime = false;
    /// Beside "quit event: pressed YES Button ", which every game writes as the player leaves: "Quit event: pressed
    /// Big_X button" as the exit button opens the quit popup, and "quit event: pressed NO Button " as its no closes it.
    bool logsQuitChoices = false;
    Ref<Node> SettingsPopup_Object;

private:
    void BuildSettings(const std::optional<Toggle::Slide>& switchSlide);
    void HearQuitButtons();
    void Opened(const Ref<Node>& popup);

    Ref<Node> latest;
    std::vector<Ref<Node>> openAtTop;
};

} // namespace Kit::Arcade
