#pragma once

#include "kit/popups/Dialog.h"
#include "kit/popups/UnreadRound.h"

namespace Kit {

class Session;

struct PlainPopupOptions {
    std::string exitQuestion = "Do you want to leave the game and return to the lobby?";
    std::string disconnected = "The connection to the game was lost. Please open the game again.";
    std::string reconnecting = "Please wait while we try to reach the server.";
    std::string anotherDevice = "Your account has been logged in from another device. This session will be closed.";
    std::string lowBalance = "Your balance is too low for this bet.";
    /// With one, the reconnection popup shows the misses so far and their limit in it, as "{0}/{1}" fills them, each
    /// time the session reports that pings go unanswered.
    std::string missedPongs = {};
};

/// The system popups in their plain form: each is simply shown over one dark backdrop, and several may be up at once,
/// the latest on top. A game builds its own (rules, settings) in `Holder()` and opens them the same way. The platform's
/// back key finds it as "UIManager", and toggles the quit popup. `PopupManager` is the animated form.
///
///     PlainPopups& popups = PlainPopups::Build(stage);     // last, so that it covers everything
///     popups.Follow(session);
class PlainPopups : public Component {
public:
    static PlainPopups& Build(Node& stage, const PlainPopupOptions& options = {});
    PlainPopups(Node& holder, const PlainPopupOptions& options);

    /// Shows what happens to the session's link, and leaves the game through it.
    void Follow(Session& session, bool showsAnotherDevice = true);

    Node& Holder() const { return GetNode(); }
    void OpenPopup(Node& popup);
    void ClosePopup(Node& popup);
    /// Lifts a popup that is up over the others, as opening it again would, without announcing it and without
    /// bringing back a backdrop that a close took away.
    void Raise(Node& popup);
    /// With `closingHidesBackdrop`, takes the backdrop away from the popups still up, as their own closes do: for a
    /// popup of the game's own, outside these, whose close does so too.
    /// `underNotices`: also from under the notices that keep it for the closes of these popups.
    void TakeBackdrop(bool underNotices = false);
    bool IsAnyOpen() const { return !open.empty(); }
    /// While the link's return closes the reconnection and disconnection popups (`Follow`).
    bool ClosingAsLinkSteadies() const { return steadying; }
    /// With `lostHoldsPopups`: the disconnection popup shows, and no popup is opening, so that nothing closes.
    bool IsHeld() const;
    /// From the earliest opened to the one on top.
    const std::vector<Ref<Node>>& OpenPopups() const { return open; }
    /// With one button, which closes it or leaves the game.
    void ShowMessage(const std::string& title, const std::string& text, bool leavesGame = false);
    /// For a failed round: an answer that came but could not be read at all is told in the message popup, and the
    /// balance is in doubt until the server gives one again. Whether it is.
    bool TellUnread(BalanceDoubt& doubt, const RoundFailure& failure);

    Ref<Node> QuitPopup_Object, DisconnectPopup_Object, ReconnectPopup_Object, ADPopup_Object, LBPopup_Object;
    /// Every popup that closes takes the backdrop with it, though another still shows; the next one to open brings it
    /// back.
    bool closingHidesBackdrop = false;
    /// With `closingHidesBackdrop`, the notices that the game is over under which a close leaves the backdrop: the
    /// disconnection popup's, and another device's.
    bool disconnectionKeepsBackdrop = true, anotherDeviceKeepsBackdrop = false;
    /// A link that is given up closes the reconnection popup as the disconnection popup comes; without, the
    /// reconnection popup stays under it, and nothing closes on the way.
    bool lostClosesReconnection = true;
    /// While the disconnection popup shows, nothing closes, but what gives way to a popup that opens: it stays until
    /// the player leaves, and so does every popup with it, over or under it, and the backdrop.
    bool lostHoldsPopups = false;
    /// The player has chosen to leave, or has no other way.
    Event<> onLeave;
    /// For a sound, when a button of these popups is pressed.
    Event<> onButton;
    /// With the popup.
    Event<Ref<Node>> onOpened, onClosed;
    /// With a popup opened again while it shows, which stays where it stands and is lifted to the top.
    Event<Ref<Node>> onOpenedAgain;
    /// With a popup whose close the disconnection popup held back (`lostHoldsPopups`).
    Event<Ref<Node>> onCloseHeld;
    /// Each time the popups have been put in their order, so that a layer of the game's own can take its place.
    Event<> onRestacked;

private:
    void Bind(Button& button, Node& popup, bool leavesGame);
    void Restack();
    /// The backdrop goes with a close, unless a notice that keeps it still shows.
    void HideBackdropOnClose(bool underNotices = false);

    Ref<Node> backdrop;
    /// Only with `closingHidesBackdrop`: the backdrop went with a popup that closed before the ones still open.
    bool backdropClosed = false, isOpening = false, steadying = false;
    /// Only with `missedPongs`.
    Ref<Label> missedPongsText;
    std::string missedPongsFormat;
    Dialog message;
    bool messageLeavesGame = false;
    std::vector<Ref<Node>> open;
};

/// A popup of the game's own drawn on a layer outside the holder (under a bar that stays in reach, say), which takes
/// its turn among these as the popup current: as it opens it puts away the popup on top; a popup that opens over it
/// takes its place, hiding it while its time runs on; and its close in its turn closes whichever shows then, itself or
/// the one on top. Under the disconnection popup nothing gives way to it, and nothing opened there hides it.
class PopupOnLayer : public Component {
public:
    PopupOnLayer(PlainPopups& popups, Node& popup);
    void Open();
    void CloseInItsTurn();

private:
    Ref<PlainPopups> popups;
    Ref<Node> popup;
};

} // namespace Kit
