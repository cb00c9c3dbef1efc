/*
 * Builds the system dialogs over one backdrop and opens and closes them as the session reports its
 * link. Opening and closing both end in a restack, which works out the backdrop's place from the
 * order of the holder's children. One flag bars what no longer makes sense once the game is
 * leaving or the link is lost, and a second remembers that a loss set it, so that a recovered link
 * can lift it.
 */
#include "kit/slot_manager/SystemPopups.h"

#include "kit/popups/PlainPopups.h"
#include "kit/popups/UnreadRound.h"

namespace Kit::Managed {

SystemPopups::SystemPopups(Node& holder, Session& link, GameAudio& sounds)
    : session(link), audio(sounds), mainPopupObject(Backdrop(holder, "Backdrop")) {
    mainPopupObject->SetActive(false);
    const PlainPopupOptions texts;
    // Dialogs built through this leave the game by their confirm button; the others below are
    // built directly, and their OK just closes them.
    const auto leaving = [&](std::string name, const DialogOptions& look) {
        const Dialog dialog = BuildDialog(holder, std::move(name), look);
        dialog.confirm->onClick.Add(this, &SystemPopups::CallOnExitFunction);
        return dialog;
    };
    disconnectPopup = leaving("DisconnectPopup", {"wifi-off", "Disconnected", texts.disconnected, "OK"}).node;
    adPopup = leaving("AnotherDevicePopup", {"triangle-alert", "Warning", texts.anotherDevice, "OK"}).node;

    const Dialog quit = leaving("QuitPopup", {"log-out", "Exit Game", texts.exitQuestion, "YES", "NO"});
    quitPopup = quit.node;
    quit.cancel->onClick.Add(this, &SystemPopups::CloseQuitPopup);
    RoundButton(*quitPopup, "Close", {.anchor = Anchor::TopRight, .at = {-22, -22}, .size = {72, 72}, .icon = "x"})
        .onClick.Add(this, &SystemPopups::CloseQuitPopup);

    const Dialog low = BuildDialog(holder, "LowBalancePopup", {"wallet", "Low Balance", texts.lowBalance, "OK"});
    lowBalancePopup = low.node;
    low.confirm->onClick.Add(this, [this] { ClosePopup(*lowBalancePopup); });

    const Dialog unread = BuildDialog(
        holder, "ErrorPopup", {"triangle-alert", std::string(unreadRoundTitle), std::string(unreadRoundText), "OK"});
    unreadPopup = unread.node;
    unread.confirm->onClick.Add(this, [this] { ClosePopup(*unreadPopup); });

    const Dialog retry = BuildDialog(holder, "ReconnectPopup", {"loader-circle", "Reconnecting", texts.reconnecting});
    reconnectPopup = retry.node;
    retry.icon->GetNode().Add<Spinner>();

    link.onUnsteady.Add(this, [this] { OpenPopup(*reconnectPopup); });
    link.onSteady.Add(this, &SystemPopups::CheckAndClosePopups);
    link.onLost.Add(this, &SystemPopups::DisconnectionPopup);
    link.onAnotherDevice.Add(this, [this] { OpenPopup(*adPopup); });
}

void SystemPopups::OpenPopup(Node& popup) {
    if (clicks) audio->Play("uiButton");
    popup.SetActive(true);
    // Being last among the siblings is what makes this popup the latest for Restack.
    popup.SetAsLastSibling();
    Restack();
}

void SystemPopups::ClosePopup(Node& popup) {
    // CheckAndClosePopups closes popups that may not be open; without this return each such call
    // would click.
    if (!popup.IsActiveSelf()) return;
    if (clicks) audio->Play("uiButton");
    popup.SetActive(false);
    Restack();
}

// The backdrop lies just under the latest popup, and goes with the last one.
void SystemPopups::Restack() {
    // Later children overwrite earlier ones, so the last active one remains; with none active the
    // backdrop is hidden.
    Ref<Node> latest;
    for (const Ref<Node>& popup : GetNode().Children())
        if (popup != mainPopupObject && popup->IsActiveSelf()) latest = popup;
    mainPopupObject->SetActive(bool(latest));
    // The order matters: the backdrop goes over everything, then the latest popup over the
    // backdrop.
    mainPopupObject->SetAsLastSibling();
    if (latest) latest->SetAsLastSibling();
}

// Once the game is leaving the quit popup stays, but over a lost link it may only hide the disconnection popup, whose
// button is the way out: declining then gives that back.
void SystemPopups::CloseQuitPopup() {
    if (!isExit || (declinesOverLostLink && disconnectPopup->IsActiveSelf())) ClosePopup(*quitPopup);
}

void SystemPopups::CallOnExitFunction() {
    isExit = true;
    if (exitClicks) audio->Play("uiButton");
    session->CloseSocket();
}

void SystemPopups::DisconnectionPopup() {
    // A repeated loss, or one that follows the player's leaving, opens nothing.
    if (std::exchange(isExit, true)) return;
    barredByLoss = true;
    // Hidden directly rather than through ClosePopup, so that the change of popups clicks once;
    // OpenPopup restacks for both.
    reconnectPopup->SetActive(false);
    OpenPopup(*disconnectPopup);
}

void SystemPopups::CheckAndClosePopups() {
    ClosePopup(*reconnectPopup);
    ClosePopup(*disconnectPopup);
    // After a loss both flags are set and are cleared here, so the next loss opens the popup
    // again. When the player left first, barredByLoss is false and isExit stays.
    if (std::exchange(barredByLoss, false) && !session->isExiting) isExit = false;
}

} // namespace Kit::Managed
