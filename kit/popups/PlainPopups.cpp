/*
 * Builds the system popups once, hidden, and then keeps a stack of the open ones over a shared
 * backdrop. `Follow` ties the session's events to them, and their buttons come back through
 * `onButton`, `onLeave` or `ClosePopup`. Opening, closing and raising end in `Restack`, which
 * drops hidden popups and places the backdrop, so whatever decides on the backdrop must run before
 * it. While the disconnection notice is shown and `lostHoldsPopups` is set, a close is refused and
 * reported instead, unless a popup is just opening. `PopupOnLayer` keeps a popup outside that
 * stack and gives way to it.
 */
#include "kit/popups/PlainPopups.h"

#include "kit/session/Session.h"

namespace Kit {
namespace {

const auto info = Reflect<PlainPopups>("Kit", "UIManager")
                      .Field("QuitPopup_Object", &PlainPopups::QuitPopup_Object)
                      .Method("OpenPopup", &PlainPopups::OpenPopup)
                      .Method("ClosePopup", &PlainPopups::ClosePopup);

} // namespace

PlainPopups& PlainPopups::Build(Node& stage, const PlainPopupOptions& options) {
    Node& holder = Group(stage, "Popups");
    return holder.Add<PlainPopups>(holder, options);
}

PlainPopups::PlainPopups(Node& holder, const PlainPopupOptions& options) : backdrop(Backdrop(holder, "Backdrop")) {
    backdrop->SetActive(false);
    const auto build = [&](std::string name, const DialogOptions& look, bool leavesGame) {
        const Dialog dialog = BuildDialog(holder, std::move(name), look);
        // ReconnectPopup has no button texts, so both handles are null and nothing is bound;
        // `Follow` closes it when the session is steady.
        if (dialog.confirm) Bind(*dialog.confirm, *dialog.node, leavesGame);
        if (dialog.cancel) Bind(*dialog.cancel, *dialog.node, false);
        return dialog;
    };
    QuitPopup_Object = build("QuitPopup", {"log-out", "Exit Game", options.exitQuestion, "YES", "NO"}, true).node;
    DisconnectPopup_Object =
        build("DisconnectPopup", {"wifi-off", "Disconnected", options.disconnected, "OK"}, true).node;
    ADPopup_Object = build("AnotherDevicePopup", {"triangle-alert", "Warning", options.anotherDevice, "OK"}, true).node;
    LBPopup_Object = build("LowBalancePopup", {"wallet", "Low Balance", options.lowBalance, "OK"}, false).node;

    const Dialog reconnect = build("ReconnectPopup", {"loader-circle", "Reconnecting", options.reconnecting}, false);
    reconnect.icon->GetNode().Add<Spinner>();
    ReconnectPopup_Object = reconnect.node;
    if (!options.missedPongs.empty()) {
        missedPongsFormat = options.missedPongs;
        missedPongsText = Title(*reconnect.node, "Attempts",
                                {.anchor = Anchor::Bottom, .at = {0, 56}, .size = {300, 64}, .fontSize = 56});
    }

    // Bound as a plain close, because whether OK also leaves the game is set per message by
    // `ShowMessage` and read at the press.
    message = build("ErrorPopup", {.icon = "triangle-alert", .confirm = "OK"}, false);
    message.confirm->onClick.Add(this, [this] {
        if (messageLeavesGame) onLeave.Raise();
    });
}

void PlainPopups::Bind(Button& button, Node& popup, bool leavesGame) {
    button.onClick.Add(this, [this, popup = Ref(popup), leavesGame] {
        onButton.Raise();
        if (leavesGame) onLeave.Raise();
        else ClosePopup(*popup);
    });
}

void PlainPopups::Follow(Session& session, bool showsAnotherDevice) {
    session.onUnsteady.Add(this, [this](int misses, int limit) {
        // The label exists only with a `missedPongs` format; "{}/{}" with 2 misses of 5 shows 2/5.
        if (missedPongsText) missedPongsText->SetText(fmt::format(fmt::runtime(missedPongsFormat), misses, limit));
        OpenPopup(*ReconnectPopup_Object);
    });
    session.onSteady.Add(this, [this] {
        // Cleared again however the closes end.
        const std::unique_ptr<bool, void (*)(bool*)> during(&(steadying = true), [](bool* flag) { *flag = false; });
        ClosePopup(*ReconnectPopup_Object);
        ClosePopup(*DisconnectPopup_Object);
    });
    session.onLost.Add(this, [this] {
        // This close comes first: once the disconnection notice is shown, `IsHeld` could refuse
        // it.
        if (lostClosesReconnection) ClosePopup(*ReconnectPopup_Object);
        OpenPopup(*DisconnectPopup_Object);
    });
    session.onError.Add(this, [this](const std::string& text) { ShowMessage("Server Error", text, true); });
    if (showsAnotherDevice) session.onAnotherDevice.Add(this, [this] { OpenPopup(*ADPopup_Object); });
    onLeave.Add(&session, &Session::CloseSocket);
}

void PlainPopups::ShowMessage(const std::string& title, const std::string& text, bool leavesGame) {
    messageLeavesGame = leavesGame;
    message.title->SetText(title);
    message.message->SetText(text);
    OpenPopup(*message.node);
}

bool PlainPopups::TellUnread(BalanceDoubt& doubt, const RoundFailure& failure) {
    if (!failure.unread) return false;
    // `Begin` gets no answer to find a balance in; the result below is false if the doubt has
    // already ended by then.
    doubt.Begin();
    ShowMessage(std::string(unreadRoundTitle), std::string(unreadRoundText));
    return doubt.IsInDoubt();
}

void PlainPopups::OpenPopup(Node& popup) {
    // Erasing first keeps a popup from being listed twice: opening A again with A, B open gives B,
    // A.
    const bool wasOpen = std::erase(open, Ref(popup)) > 0;
    open.emplace_back(popup);
    popup.SetActive(true);
    backdropClosed = false;
    Restack();
    if (wasOpen) {
        onOpenedAgain.Raise(popup);
        return;
    }
    // A popup that the game closes to make way for this one leaves the backdrop to it.
    const bool wasOpening = std::exchange(isOpening, true);
    onOpened.Raise(popup);
    // The old value is put back, so a popup opened from within a listener doesn't end the outer
    // opening early.
    isOpening = wasOpening;
}

void PlainPopups::ClosePopup(Node& popup) {
    if (IsHeld()) {
        onCloseHeld.Raise(popup);
        return;
    }
    // Both are read before the popup is hidden: one hidden already leaves the backdrop alone, and
    // one not in the stack raises no `onClosed`.
    const bool wasOpen = std::erase(open, Ref(popup)) > 0, wasShown = popup.IsActiveSelf();
    popup.SetActive(false);
    // With `closingHidesBackdrop` set, closing B over A also takes the backdrop from A until the
    // next `OpenPopup`, unless a notice keeps it.
    if (wasShown && !isOpening) HideBackdropOnClose();
    Restack();
    if (wasOpen) onClosed.Raise(popup);
}

void PlainPopups::Raise(Node& popup) {
    if (std::erase(open, Ref(popup)) == 0) return;
    open.emplace_back(popup);
    Restack();
}

void PlainPopups::TakeBackdrop(bool underNotices) {
    // What closes to make way for a popup that is opening leaves the backdrop to it.
    if (isOpening || IsHeld()) return;
    HideBackdropOnClose(underNotices);
    Restack();
}

// An opening popup may still have others closed to make way for it, even under the disconnection
// notice.
bool PlainPopups::IsHeld() const { return lostHoldsPopups && !isOpening && DisconnectPopup_Object->IsActiveSelf(); }

void PlainPopups::HideBackdropOnClose(bool underNotices) {
    if (!closingHidesBackdrop) return;
    if (underNotices) {
        backdropClosed = true;
        return;
    }
    const auto keeps = [](bool rule, const Ref<Node>& notice) { return rule && notice->IsActiveSelf(); };
    backdropClosed = !keeps(disconnectionKeepsBackdrop, DisconnectPopup_Object) &&
                     !keeps(anotherDeviceKeepsBackdrop, ADPopup_Object);
}

// The backdrop lies just under the latest popup, so that only that one takes presses.
void PlainPopups::Restack() {
    // Popups hidden directly, without `ClosePopup`, are dropped here, so `open.back()` below is
    // one that is active.
    std::erase_if(open, [](const Ref<Node>& popup) { return !popup || !popup->IsActiveSelf(); });
    backdrop->SetActive(!open.empty() && !backdropClosed);
    backdrop->SetAsLastSibling();
    if (!open.empty()) open.back()->SetAsLastSibling();
    onRestacked.Raise();
}

PopupOnLayer::PopupOnLayer(PlainPopups& popups, Node& popup) : popups(popups), popup(popup) {
    popups.onOpened.Add(this, [this](const Ref<Node>& opened) {
        const Ref<Node>& lost = this->popups->DisconnectPopup_Object;
        // The disconnection notice hides this popup as it opens; while the notice stays shown,
        // other openings leave this one up.
        if (opened == lost || !lost->IsActiveSelf()) this->popup->SetActive(false);
    });
}

void PopupOnLayer::Open() {
    const std::vector<Ref<Node>>& open = popups->OpenPopups();
    if (!open.empty() && !popups->DisconnectPopup_Object->IsActiveSelf()) popups->ClosePopup(*open.back());
    popup->SetActive(true);
}

void PopupOnLayer::CloseInItsTurn() {
    // One call closes one thing at most: this popup if it shows, otherwise the top of the stack.
    if (popup->IsActiveSelf()) return popup->SetActive(false);
    const std::vector<Ref<Node>>& open = popups->OpenPopups();
    if (!open.empty() && !popups->DisconnectPopup_Object->IsActiveSelf()) popups->ClosePopup(*open.back());
}

} // namespace Kit
