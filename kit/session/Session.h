#pragma once

#include "kit/session/BackgroundWatch.h"
#include "kit/session/BalanceDoubt.h"
#include "kit/session/Heartbeat.h"
#include "kit/session/HeldBalance.h"
#include "kit/session/Jackpots.h"
#include "kit/session/MessageReader.h"
#include "kit/session/ServerWaits.h"

namespace Kit {

/// Holds the connection where the platform can close it by name.
class SessionLink : public Component {
public:
    void Close() {
        connection.Close();
        onClosed.Raise();
    }

    SocketConnection connection;
    /// Whoever closed it: the session on its way out, or the platform as it tears the game down.
    Event<> onClosed;
};

/// `NoAnswer`: an answer or the init did not come within `SessionOptions::answerTimeout` or `initTimeout`.
enum class LinkLoss {
    Disconnected,
    ConnectFailed,
    SessionExpired,
    MissedPongs,
    Background,
    ClosedByServer,
    BadInit,
    NoAnswer
};

/// Thrown by an init handler that has told in its own words why it does not take an init: the session then writes no
/// `SessionLog::initFailed` for it, and fails the init as ever.
struct InitRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// {"type": type, "payload": payload}, the text of a request; a null payload is an empty record.
Json RequestEnvelope(std::string_view type, const Json& payload);

/// A game's one link to its server, and its end of the platform's contract: the launcher finds it, or any class
/// derived from it, under the name "SocketIOManager", so a game registers nothing. It never reconnects, and shows
/// nothing but the input blocker; the game listens to its events.
///
///     Session& session = root.Add<Session>(SessionOptions{.heartbeat = {.lostAtMiss = 15}});
///     session.RaycastBlocker = InputBlocker(stage);
///     session.OnInit<InitData>(this, [this](const InitData& init) { ... });
///     const Outcome outcome = co_await session.Request<Outcome>("SPIN", {{"betIndex", 2}}, {.ids = {"ResultData"}});
class Session : public Component {
public:
    explicit Session(SessionOptions options = {});

    // The platform's contract

    void ReceiveAuthToken(std::string url, std::string token, std::string socketNamespace);
    /// For a host that passes one JSON text, {cookie, socketURL, nameSpace}, whose "cookie" is the token.
    void ReceiveAuthData(std::string jsonData);
    void HandleFocusChange(bool focus);
    /// A host's focus message, "1" for focus: `onFocusMessage` hears it first (for the game's mute), then it counts as
    /// `HandleFocusChange`.
    void OnFocusChanged(std::string value);
    Event<bool> onFocusMessage;
    /// Closes the link and returns to the lobby. A second call does nothing.
    void CloseSocket();
    /// Raised by `CloseSocket` once the link is closed, before the wait on the way out.
    Event<> onClosing;
    /// Closes the link as a notice that ends the game opens, and stays: `log.closing`, then `log.closed` once
    /// `exitWait` has passed. The notice's `CloseSocket` then leaves at once, as the link is closed already.
    void CloseSocketAndStay();

    Event<> OnGameEntered, OnGameExited;
    /// The link closed while the game is on its way out, by its own exit or by the platform's teardown, which sets
    /// `isExiting` and closes the link; not as the session itself is destroyed.
    Event<> onClosedWhileLeaving;
    /// Nothing from the server is heard while either is set.
    bool isExiting = false;
    bool isBeingDestroyed = false;
    Ref<SessionLink> manager;
    /// Writes the lines of `SessionLog::debugLines` too.
    bool showDebugLogs = false;

    // Hearing. `Record` may be `Json`. A message that does not read as its record is logged and dropped.

    /// Runs for every init; `IsInitialized` is still false during the first. When it cannot read or apply one (it
    /// throws), `SessionLog::initFailed` is written and `onInitFailed` raised instead of the game being entered. A
    /// `Record` of `std::string` is the text as it came, readable or not, for a game that reads it and tells why not
    /// itself.
    template <class Record, class Handler> void OnInit(Owner owner, Handler apply) {
        initOwner = std::move(owner);
        initTakesText = std::is_same_v<Record, std::string>;
        applyInit = [apply](const Json& message, const std::string& text) mutable {
            if constexpr (std::is_same_v<Record, std::string>) apply(text);
            else apply(ReadMessage<Record>(message));
        };
    }
    /// Every message with that id on the `messageEvents`, also one that answers a request.
    template <class Record, class Handler> void OnMessage(const std::string& id, Owner owner, Handler handler) {
        messages[id].Add(std::move(owner), MessageReader::Reading<Record>(id, std::move(handler)));
    }
    /// Any other event that carries JSON.
    template <class Record, class Handler> void On(const std::string& event, Owner owner, Handler handler) {
        TextEvent(event).Add(std::move(owner), [this, read = MessageReader::Reading<Record>(event, std::move(handler)),
                                                event](const std::string& text) mutable {
            if (const std::optional<Json> message = reader.ParseOrLog(event, text)) read(*message);
        });
    }
    /// Any event's first argument as it came: `TextEvent("alert").Add(this, ...)`.
    Event<std::string>& TextEvent(const std::string& event);

    /// Every readable message on the `messageEvents` that is not the init.
    Event<Json> onMessage;
    Event<double> onBalanceSync;
    Event<JackpotValues> onJackpotSync;
    Event<> onAnotherDevice;
    /// Only with `SocketErrors::Report`.
    Event<std::string> onError;
    /// The errors that `SessionOptions::takesError` takes, for the game alone.
    Event<std::string> onTakenError;
    /// With the reason. Without a listener, a first init that fails loses the link.
    Event<std::string> onInitFailed;

    // The state of the link

    Event<> onConnected;
    /// Pings go unanswered (the misses so far, and the limit), and are answered again or the link is made anew.
    Event<int, int> onUnsteady;
    Event<> onSteady;
    /// The milliseconds that each pong took.
    Event<int> onLatency;
    /// At most once for a connection, and never while the game is leaving; with `BackgroundOptions::toldAgain`, once
    /// more at each later time-out in the background.
    Event<LinkLoss> onLost;
    /// With `FocusSource::ApplicationViaGame`: each focus or pause report, as whether the game is in front.
    Event<bool> onApplicationFocus;

    bool IsConnected() const { return isConnected; }
    bool IsInitialized() const { return isInitialized; }
    bool IsLost() const { return isLost; }
    /// The last balance that the server gave (in the init, an answer or a sync): what a failed round goes back to,
    /// unless the balance is in doubt.
    double ServerBalance() const { return serverBalance; }
    /// The balance of the last init or answer, which a sync leaves as it was: for a round whose end shows its answer's
    /// balance over one pushed since.
    double AnswerBalance() const { return answerBalance; }
    /// For a balance that came in a message of the game's own: the server's word, which ends a doubt.
    void SetServerBalance(double balance) {
        serverBalance = answerBalance = balance;
        doubt.End();
    }
    /// Whether the balance is in doubt, after an answer that could not be read: the server may have booked what asked,
    /// and `ServerBalance()` is only the one from before it, no figure to show as the server's.
    BalanceDoubt& Doubt() { return doubt; }
    bool IsBalanceUnknown() const { return doubt.IsInDoubt(); }
    /// The balance that the session takes from a message: an answer's or an init's "player.balance", else its
    /// "payload.balance", when its id is one of `SessionOptions::balanceIds` (any id, with none).
    std::optional<double> BalanceIn(const Json& message) const;
    const SessionOptions& Options() const { return options; }

    // Sending. Without an open link it is dropped with a warning.

    /// Sends "request" with the text {"type": type, "payload": payload}. A record converts to `Json`.
    void Send(std::string_view type, const Json& payload);
    /// The same, and waits for the answer.
    template <class Record>
    Answer<Record> Request(std::string_view type, const Json& payload, RequestOptions how = {}) {
        return RequestWith<Record>(RequestEnvelope(type, payload), std::move(how));
    }
    /// For a request whose envelope has other members.
    template <class Record> Answer<Record> RequestWith(const Json& envelope, RequestOptions how = {}) {
        return Answer<Record>(SendRequest(envelope, std::move(how)));
    }
    /// Any event, with a text as its argument or with none.
    void SendDataWithNamespace(std::string_view event, const std::optional<std::string>& text = {});
    /// At most once a second, whatever the tier; whether this one went.
    bool SendJackpotOpen(const std::string& tier);

    // For a game's own policies

    /// Lifts the blocker and raises `OnGameEntered`; see `Entering::ByGame`.
    void ReportEntered();
    /// For a game whose every init enters it (`Entering::ByGame`): the first call reports the game entered; a later
    /// one, as after a new hand-off, only lifts the blocker, since the game stays entered.
    void EnterOnce();
    void SetRaycastBlocker(bool active);
    /// For a game that has told the player itself that the init did not come: the session's `initTimeout` on this
    /// link ends.
    void EndInitWait() { waits.EndInitWait(); }
    /// Makes every open request fail, as when an "internalError" is all that comes back.
    void FailRequests(const std::string& why);
    /// Gives the link up: the pings stop and `onLost` is raised.
    void LoseLink(LinkLoss loss);
    void CloseLink();
    /// Closes the socket alone; the pings run on, unanswered.
    void DropSocket();
    /// For what nothing above covers. It is another one after each hand-off.
    const Socket& GameSocket() const { return gameSocket; }

    /// Shown until the game is entered, and while it leaves.
    Ref<Node> RaycastBlocker;

protected:
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { isBeingDestroyed = destroying = true; }

private:
    void ReportApplicationFocus();
    bool IsLeaving() const { return isExiting || isBeingDestroyed; }
    /// Whether the server's events are to be ignored.
    bool IsDeaf() const { return IsLeaving() || (options.deafAfterBackground && timedOut); }
    void WatchHeartbeat();
    void HearStandardEvents();
    void OpenSocket();
    void Listen(const std::string& event);
    void Connected();
    void Failed(const SocketError& error);
    void HandleError(const std::string& message);
    void Received(const std::string& event, const std::string& text);
    void ParseResponse(const std::string& event, const std::string& text);
    void ApplyInit(const Result<Json>& message, const std::string& text);
    enum class Told { Answer, Init, Unasked };
    /// Takes the balance that a message carries; an init's ends a doubt only where the session ends it, and one sent
    /// unasked leaves the answers' balance as it was.
    void NoteBalance(const Json& message, Told told = Told::Answer);
    std::shared_ptr<OpenRequest> SendRequest(const Json& envelope, RequestOptions how);
    bool CanSend(std::string_view event) const;
    Routine Leave(bool waits);
    Routine TellClosed();

    SessionOptions options;
    SessionLines lines{options.log, showDebugLogs};
    MessageReader reader{options};
    ServerWaits waits;
    Heartbeat heartbeat;
    BackgroundWatch background;
    OpenRequests requests;
    Socket gameSocket;
    std::string socketURL, authToken, nameSpace;

    Owner initOwner;
    std::function<void(const Json& message, const std::string& text)> applyInit;
    bool initTakesText = false;
    std::map<std::string, Event<std::string>> events;
    std::map<std::string, Event<Json>> messages;

    bool isConnected = false;
    /// The socket itself is connected, also when the game counts the link as lost while it stays open.
    bool socketOpen = false;
    bool hasEverConnected = false;
    bool isInitialized = false;
    /// Kept across hand-offs.
    bool hasEverInitialized = false;
    bool hasEntered = false;
    bool isLost = false;
    bool timedOut = false;
    /// With `exitUserEndsBackground`, once the server's "ExitUser" has closed the link.
    bool exitedByServer = false;
    /// The leave that is under way closes the link without a word and skips the exit's wait.
    bool leavesAtOnce = false;
    /// `CloseSocketAndStay` has closed the link ahead of the way out.
    bool closedAhead = false;
    /// Set by the session's own end alone: the platform's teardown sets `isBeingDestroyed` too.
    bool destroying = false;
    bool applicationHasFocus = true;
    bool applicationPaused = false;
    double serverBalance = 0, answerBalance = 0;
    BalanceDoubt doubt{*this, options.doubt};
    Timer jackpotCooldown;
};

/// An unseen sheet over the whole window that takes every press. Build it after the controls and before the system
/// popups, so that a player can always leave.
Node& InputBlocker(Node& parent);

/// Whether a message's text reads as no record at all: a blank text, or "null".
bool IsNoRecord(std::string_view text);

} // namespace Kit
