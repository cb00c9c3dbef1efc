#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/popups/Dialog.h"
#include "kit/popups/UnreadRound.h"
#include "kit/session/Session.h"

namespace Kit::Managed {

/// The five popups over their shared backdrop, and the way out of the game. Once the game is leaving or its link is
/// lost, the quit popup can no longer be declined (unless it stands over the disconnection popup and
/// `declinesOverLostLink` holds: declining shows that popup again) and the disconnection popup does not open again. A
/// link that comes back (a new hand-off, or pongs answered again) closes the disconnection popup and lifts what its
/// loss barred, so that a later loss is told too.
class SystemPopups : public Component {
public:
    SystemPopups(Node& holder, Session& session, GameAudio& audio);

    void OpenQuitPopup() { OpenPopup(*quitPopup); }
    void CloseQuitPopup();
    /// Closes it whether or not the game is leaving.
    void DismissQuitPopup() { ClosePopup(*quitPopup); }
    void LowBalPopup() { OpenPopup(*lowBalancePopup); }
    /// Tells that a round's answer could not be read, and that the balance shows once the server gives it.
    void UnreadRoundPopup() { OpenPopup(*unreadPopup); }
    void CallOnExitFunction();

    bool IsExit() const { return isExit; }
    Ref<Node> QuitPopup() const { return quitPopup; }

    /// False: over the disconnection popup the quit popup's NO and close do nothing either.
    bool declinesOverLostLink = true;
    /// False: the popups open and close without the button sound.
    bool clicks = true;
    /// False: leaving by YES, or by the button of the disconnection or the another-device popup, makes no sound.
    bool exitClicks = true;

private:
    void OpenPopup(Node& popup);
    void ClosePopup(Node& popup);
    void DisconnectionPopup();
    void CheckAndClosePopups();
    void Restack();

    Ref<Session> session;
    Ref<GameAudio> audio;
    Ref<Node> mainPopupObject, quitPopup, disconnectPopup, reconnectPopup, adPopup, lowBalancePopup, unreadPopup;
    bool isExit = false;
    /// The bar of `isExit` comes from a lost link, not from the player's leaving.
    bool barredByLoss = false;
};

} // namespace Kit::Managed
