#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"
#include "kit/popups/Dialog.h"
#include "kit/popups/ScalingPopup.h"
#include "kit/popups/Sheet.h"

namespace Platform::Games::OT_DRUMY {

/// The popups that both layouts share, over the input blocker. The platform's back key finds it as "UIManager".
class Popups : public Component {
public:
    Popups(Node& holder, Session& session, GameAudio& audio);

    /// A second error replaces the text of the first.
    void ShowErrorPopup(const std::string& message);
    /// It takes no input, so that more balls can be dropped meanwhile.
    void ShowWinPopup(double winAmount, double multiplier);
    /// Moves the win popup into the empty corner beside that board's pyramid.
    void PlaceWinPopup(Node& boardArea);
    void SetInfoText(const std::string& text) { infoPanelText->SetText(text); }
    void ShowInfoPopup();

    void OpenQuitPopup() { quit.Show(); }
    void CloseQuitPopup() { quit.Close(); }
    void ClosePopup(Node& popup);
    /// "1" means focused.
    void OnFocusChanged(std::string value);

    Ref<Node> QuitPopup_Object;
    Event<> onExitGame;
    /// A scaling popup has shrunk away, so the bet button may be usable again.
    Event<> onPopupClosed;

private:
    ScalingPopup BuildPopup(Node& holder, const std::string& name, const DialogOptions& look, bool leavesGame);
    void BuildWinPopup(Node& holder);

    Ref<Session> session;
    Ref<GameAudio> audio;
    ScalingPopup win, error, reconnection, disconnection, quit;
    /// The win popup's shrink under way.
    Tween winClosing;
    Ref<Node> gameInfo;
    Ref<Label> winAmountText, winMultiplierText, errorMessageText, infoPanelText;
};

} // namespace Platform::Games::OT_DRUMY
