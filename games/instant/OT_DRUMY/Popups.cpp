/*
 * Creates the info sheet, the win popup and four dialogs once, all hidden, and later only shows
 * and hides them. The dialogs share one build step, which gives their buttons a click sound, an
 * optional request to leave the game, and the close. The session's link events open and close the
 * reconnection and disconnection dialogs directly; the others wait for a call. The scaling popups
 * share one closed event, which listeners use to learn that a popup has gone.
 */
#include "Popups.h"

#include "kit/arcade/Widgets.h"
#include "kit/session/HostFocus.h"

namespace Platform::Games::OT_DRUMY {
namespace {

// Callers by name depend on these strings, not on the C++ names: the type is Popups here but
// "UIManager" to them.
const auto popupsInfo = Reflect<Popups>("Platform.Games.OT_DRUMY", "UIManager")
                            .Field("QuitPopup_Object", &Popups::QuitPopup_Object)
                            .Method("OpenQuitPopup", &Popups::OpenQuitPopup)
                            .Method("CloseQuitPopup", &Popups::CloseQuitPopup)
                            .Method("ClosePopup", &Popups::ClosePopup)
                            .Method("OnFocusChanged", &Popups::OnFocusChanged);

/// Each comes in front of the others as it shows, and shrinks away on the game's clock.
ScalingPopup Scaling(Node& panel, Node& box, Event<>& closed) {
    return {.panel = panel, .box = box, .closed = &closed, .raises = true, .closesOnGameTime = true};
}

} // namespace

Popups::Popups(Node& holder, Session& link, GameAudio& sound) : session(link), audio(sound) {
    gameInfo = Backdrop(holder, "Info");
    const Sheet sheet = BuildSheet(*gameInfo, "Box", "Game Info", {.size = {1000, 980}});
    // The sheet stays active inside its hidden backdrop, so that switching the backdrop alone
    // shows or hides both.
    sheet.node->SetActive(true);
    gameInfo->SetActive(false);
    infoPanelText = BuildSheetText(*sheet.node, "");
    // This is a copy of the label's style, so the changes take effect only once it is set back.
    TextStyle style = infoPanelText->GetStyle();
    style.size = 28;
    style.outsideText = true;
    infoPanelText->SetStyle(style);
    // The info sheet is no ScalingPopup: it vanishes at once and does not raise onPopupClosed.
    sheet.close->onClick.Add(this, [this] {
        audio->Play("click");
        gameInfo->SetActive(false);
    });

    BuildWinPopup(holder);
    error = BuildPopup(holder, "ErrorPopup", {.icon = "triangle-alert", .title = "Oops", .confirm = "OK"}, false);
    errorMessageText = (*error.box)["Message"].Require<Label>();
    // It is given no button texts, as only the link can end the wait: onSteady or onLost closes
    // it.
    reconnection =
        BuildPopup(holder, "ReconnectPopup",
                   {"loader-circle", "Reconnecting", "Please wait while we try to reach the server."}, false);
    (*reconnection.box)["Icon"].Add<Spinner>();
    disconnection = BuildPopup(
        holder, "DisconnectPopup",
        {"wifi-off", "Disconnected", "The connection to the game was lost. Please open the game again.", "OK"}, true);
    quit = BuildPopup(holder, "QuitPopup",
                      {"log-out", "Exit Game", "Do you want to leave the game and return to the lobby?", "YES", "NO"},
                      true);
    QuitPopup_Object = quit.panel;

    session->onUnsteady.Add(this, [this] { reconnection.Show(); });
    session->onSteady.Add(this, [this] { reconnection.Close(); });
    // The wait is over as well, so the reconnection popup goes before the disconnection popup
    // shows.
    session->onLost.Add(this, [this] {
        reconnection.Close();
        disconnection.Show();
    });
}

// The panel is the backdrop that is switched on and off, and the dialog in it is the box that
// scales. With leavesGame the confirm button also raises onExitGame.
ScalingPopup Popups::BuildPopup(Node& holder, const std::string& name, const DialogOptions& look, bool leavesGame) {
    Node& panel = Backdrop(holder, name);
    panel.SetActive(false);
    const Dialog dialog = BuildDialog(panel, "Box", look);
    dialog.node->SetActive(true);
    const ScalingPopup popup = Scaling(panel, *dialog.node, onPopupClosed);
    const auto bind = [&](Button& button, bool leaves) {
        // The popup and the flag are captured by value, because both are locals that are gone by
        // the time of a click.
        button.onClick.Add(this, [this, popup, leaves] {
            audio->Play("click");
            if (leaves) onExitGame.Raise();
            popup.Close();
        });
    };
    // Only confirm can leave: in the quit popup YES raises onExitGame and NO just closes, while OK
    // in the error popup has leavesGame false and just closes too.
    if (dialog.confirm) bind(*dialog.confirm, leavesGame);
    if (dialog.cancel) bind(*dialog.cancel, false);
    return popup;
}

void Popups::BuildWinPopup(Node& holder) {
    win.panel = Group(holder, "WinPopup", {.anchor = Anchor::TopLeft, .at = {10, -110}, .size = {290, 200}});
    win.box = Panel(*win.panel, "Box",
                    {.anchor = Anchor::Fill, .border = Rgb(0xffd76a), .borderWidth = 5, .glow = Rgb(0xffc83d, 0.6f)});
    Text(*win.box, "Caption", {.at = {0, 66}, .text = "YOU WIN", .fontSize = 24, .style = ThemeOf(holder).caption});
    winAmountText = Title(*win.box, "Amount", {.at = {0, 4}, .size = {250, 84}, .fontSize = 76});
    winMultiplierText =
        Text(*win.box, "Times", {.at = {0, -62}, .size = {250, 44}, .fontSize = 36, .font = Font::Bold});
    // Until here win only carried the panel and the box. This replaces it with the full settings
    // around the same two nodes, so it must come after both exist.
    win = Scaling(*win.panel, *win.box, onPopupClosed);
    win.panel->SetActive(false);
}

// Keeping the local position leaves the popup at its offset of 10 and -110 from the top left
// corner, now that of the new board area.
void Popups::PlaceWinPopup(Node& boardArea) { win.panel->SetParent(boardArea, Keep::Local); }

void Popups::ShowWinPopup(double winAmount, double multiplier) {
    audio->Play("win");
    winAmountText->SetText(Money(winAmount));
    winMultiplierText->SetText(Money(multiplier) + "x");
    win.Show();
    // Each win closes the popup 2 s after it showed; a shrink already under way runs to its end, so that of two wins
    // within 2 s the popup goes with the first one's close.
    After(this, 2, [this] {
        if (!winClosing.IsActive()) winClosing = win.Close();
    });
}

void Popups::ShowErrorPopup(const std::string& message) {
    audio->Play("error");
    errorMessageText->SetText(message);
    error.Show();
}

void Popups::ShowInfoPopup() { gameInfo->SetActive(true); }

void Popups::ClosePopup(Node& popup) {
    // The quit popup has to shrink away through its own close, which reports to onPopupClosed.
    // Another node is simply switched off.
    if (&popup == QuitPopup_Object.Get()) CloseQuitPopup();
    else popup.SetActive(false);
}

void Popups::OnFocusChanged(std::string value) {
    ForwardFocus(value, *audio, &*session, "[UIManager] Focus changed: {} ({})");
}

} // namespace Platform::Games::OT_DRUMY
