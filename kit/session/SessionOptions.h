#pragma once

#include "kit/Kit.h"

#include <optional>

namespace Kit {

/// How the link is watched: a "ping" each interval, and a miss for each that is unanswered when the next is due.
struct HeartbeatOptions {
    double interval = 2;
    /// Otherwise the pings start with the connect.
    bool startsWithInit = false;
    /// The first ping waits one interval after the start; otherwise it goes out at once.
    bool firstPingAfterInterval = false;
    bool countsBeforeInit = true;
    /// The miss that raises `onUnsteady`, and the one that gives the link up.
    int warnAtMiss = 3;
    int lostAtMiss = 5;
    /// Raises `onUnsteady` for every further miss too, for a popup that counts.
    bool repeatsWarning = false;
    /// Otherwise `onSteady` waits for the next ping.
    bool steadyAtPong = false;
    /// With one, an unanswered ping counts as a miss only once so long has passed since the last pong (or the start
    /// of the pings); without, each one does.
    double pongTimeout = 0;
    /// A pong that comes after the link was given up for missed pongs starts the pings anew and the link counts as
    /// steady again; otherwise it is only noted.
    bool revivesAtPong = false;
};

/// The balance in doubt after an answer that came but could not be read (`BalanceDoubt`): what puts it there and what
/// ends it. An answer that carries a balance that the session takes, a balance that the game hands it
/// (`SetServerBalance`) and `BalanceDoubt::End` always end it.
struct BalanceDoubtOptions {
    /// Every request's answer that does not read puts the balance in doubt as it comes; otherwise only one that the
    /// game watches (`BalanceDoubt::Watch`, `Reading`, `Begin`).
    bool everyUnreadAnswer = false;
    /// An init that carries a balance ends it as the session takes that balance, before the game's init handler runs;
    /// otherwise the game's handler ends it with `BalanceDoubt::End`, on the inits that it chooses.
    bool initEndsIt = false;
    /// A pushed balance ends it; off for a game that shows no pushed balance.
    bool endsOnPush = true;
};

/// Who tells the session that the game is in the background.
enum class FocusSource {
    /// The window's own focus and pause reports.
    Application,
    /// Only calls of `HandleFocusChange`.
    HostMessage,
    /// The window's reports go to `Session::onApplicationFocus`, and the game hands them back through
    /// `HandleFocusChange` once it has acted on them.
    ApplicationViaGame,
};

struct BackgroundOptions {
    FocusSource source = FocusSource::HostMessage;
    double limit = 60;
    TimeBase clock = TimeBase::Game;
    /// Each time-out tells of the lost link again, also one that the link had already met: focus back after the limit
    /// counts as one even where the check has already closed the link while away, and `Session::onLost` is raised
    /// once more (as `LinkLoss::Background`), for the disconnection popup to open again. Off, a time-out on focus
    /// back is one only where the check had not yet fired, and one on a link already lost is not told.
    bool toldAgain = false;
    /// Each later check's time-out told again, as `toldAgain` tells it, while focus back after the limit stays no
    /// time-out where the check has already fired: a game whose check runs anew on each stay away, and whose return
    /// looks at nothing.
    bool toldAtEveryCheck = false;
    /// A loss of focus reported again while the game is already away stamps the time anew, so that the minute starts
    /// over, and starts a check where none runs (the one of an earlier stay has fired). Off, the first report's time
    /// holds and a repeat changes nothing.
    bool repeatedLossRestarts = false;
};

/// What an unchecked hand-off does that the session has had before.
enum class RepeatedHandOff { Reconnects, SameLogin, SameLink };

/// With `checksHandOff`: what the namespace from the platform loses before it is used. `Trimmed`: its blanks, then
/// every "/" at either end, so that one of blanks only is the root namespace; `SlashesTrimmed`: every "/" at either
/// end alone, its blanks kept; `AsHanded`: nothing, so that only an empty one is the root namespace.
enum class CheckedNameSpace { Trimmed, SlashesTrimmed, AsHanded };

/// What marks a message as the init.
enum class InitMark { Id, IdInAnyCase, Event };
/// When `OnGameEntered` is raised. `ByGame` leaves it, and lifting the blocker, to `ReportEntered`.
enum class Entering { Once, EveryInit, ByGame };
/// What a message with the id "ExitUser" does. `DropLink` closes the link and leaves the pings running, so that their
/// misses warn and then lose the link as any silence does; `CloseLink` loses it at once.
enum class ExitUser { OrdinaryMessage, CloseLink, DropLink, LeaveGame };
/// What a socket error does, unless it says "Session expired", which always loses the link.
enum class SocketErrors {
    /// A failed first connect still counts as a lost link.
    Log,
    /// Raises `onError`.
    Report,
    LoseLink,
};

/// The session's log lines. One that is empty is not written; "{0}" and "{1}" stand for its details.
struct SessionLog {
    std::string connected = "✅ Connected to server.";
    std::string disconnected = "⚠️ Disconnected from server.";
    /// The level of `disconnected`, wherever it is written: a warning, or a plain line for a game that logs it so.
    Log::Level disconnectedLevel = Log::Level::Warning;
    /// Each socket error, before `error`, at the level of an error.
    std::string errorBefore = "";
    std::string error = "[ERROR] Socket error: {0}";
    Log::Level errorLevel = Log::Level::Error;
    /// Each socket error that loses the link handled as the socket's disconnect: `disconnected` follows
    /// `error` (and an expired session's `sessionExpired`).
    bool errorAsDisconnect = false;
    /// The same socket error heard again as plain text, after `error` and all that the error's handling writes.
    std::string errorAsText = "";
    std::string missedPong = "⚠️ Pong missed #{0}/{1}";
    /// The miss that gives the link up writes `missedPong` too, before `gaveUp`; otherwise only `gaveUp`.
    bool missedPongAtGiveUp = true;
    std::string gaveUp = "❌ Unable to connect to server — {0} consecutive pongs missed.";
    /// Unset: a warning, unless the game's template gives another level.
    std::optional<Log::Level> gaveUpLevel = std::nullopt;
    /// The link given up is told as the socket's disconnect too: `disconnected` follows `gaveUp`.
    bool gaveUpAsDisconnect = false;
    /// "{0}" is the limit in seconds.
    std::string backgroundTimeout = "[SOCKET] Background timeout — closing connection";
    /// The level of `backgroundTimeout`: a warning, or a plain line or an error for a game that logs it so.
    Log::Level backgroundTimeoutLevel = Log::Level::Warning;
    /// Each host focus message on the session (`Session::OnFocusChanged`) as it reads: "{0}" its text, "{1}" the focus
    /// that it makes, "True" or "False".
    std::string focusMessage = "";
    std::string anotherDevice = "Received Device Error with data: {0}";
    /// A line of its own for "AnotherDevice" after `anotherDevice`, as a warning; "{0}" its text.
    std::string anotherDeviceWarning = "";
    /// Each "balance:sync", "{0}" its text.
    std::string balanceSync = "[SocketIO] Balance Sync received: {0}";
    /// A pushed balance that does not read, "{0}" why, at the level `balanceSyncFailedLevel`.
    std::string balanceSyncFailed = "[SocketIO] Balance Sync parse failed: {0}";
    Log::Level balanceSyncFailedLevel = Log::Level::Error;
    /// A "jackpot:sync" that is ignored, each as a warning: a blank text, one that reads as JSON null, and one without
    /// "values". Without the first two such a text is told as one that does not read; without the third it goes
    /// unsaid.
    std::string jackpotSyncEmpty = "";
    std::string jackpotSyncNull = "";
    std::string jackpotSyncWithoutValues = "";
    std::string sent = "JSON data sent: {0}";
    /// Each message of the message events as it comes, before it is read: "{0}" its text. With `receivedAnswer`, the
    /// events other than "game:init" write that instead, or nothing when it is empty.
    std::string received = "";
    std::optional<std::string> receivedAnswer = std::nullopt;
    std::string init = "{0}";
    /// Every init once more, after `init`.
    std::string everyInit = "";
    /// The init that enters the game, once more after `init` (and `everyInit`).
    std::string firstInit = "";
    /// `firstInit` only for the first init that the session ever applies, not again after a later hand-off.
    bool firstInitOnlyOnce = false;
    /// Each init after `init`, "{0}" its "gameData" written anew as JSON.
    std::string initGameData = "";
    /// An init that cannot be read or applied, at the level of an error: "{0}" why.
    std::string initFailed = "[SocketIO] Init parse failed: {0}";
    /// Each answer that is read: "{0}" its text, "{1}" its id.
    std::string result = "{0}";
    /// Each answer that is read, once more after `result`, as it does.
    std::string resultAgain = "";
    /// The ids of the answers that `result` and `resultAgain` are written for; empty, every answer.
    std::vector<std::string> resultIds = {};
    std::string closing = "Closing Socket";
    /// The link's end that the exit itself brings about, once it is closed: told in place of the disconnection popup.
    std::string exitDisconnect = "";
    /// The level of `exitDisconnect`: a plain line, or a warning for a game that tells it as any other disconnect.
    Log::Level exitDisconnectLevel = Log::Level::Info;
    /// Whether `exitDisconnect` is told for a link that the game counts as lost but whose socket is still open (the
    /// pings given up, an error that ends the session), as the exit closes it.
    bool exitDisconnectAfterLoss = false;
    /// As the game heads for the lobby, once the link is closed.
    std::string leaving = "";
    /// The server's "ExitUser", before the session acts on it: "{0}" its text.
    std::string exitUser = "";
    /// A second line for the server's "ExitUser", after `exitUser`: "{0}" its text.
    std::string exitUserAgain = "";
    /// An "ExitUser" that closes the link or drops its socket, as it does so; empty for a game that closes it without
    /// a word.
    std::string disposeSocket = "Dispose my Socket";
    /// An "ExitUser" that closes the link (`ExitUser::CloseLink`) is told as the socket's disconnect, `disconnected` in
    /// place of `disposeSocket`.
    bool exitUserAsDisconnect = false;
    /// A socket error that says "Session expired".
    std::string sessionExpired = "Session expired detected";
    /// The level of `sessionExpired`: a warning, or a plain line for a game that logs it so.
    Log::Level sessionExpiredLevel = Log::Level::Warning;
    /// An expired session handled as the socket's disconnect, whose `disconnected` follows `sessionExpired`.
    bool expiredAsDisconnect = false;
    /// Each hand-off, "{0}" its address and "{1}" its namespace (never the token); and the exit's wait, and its end.
    std::string handOff = "";
    /// `handOff` is written once a hand-off is found to be no repeat, so that a repeat writes only its warning.
    bool handOffAfterRepeatCheck = false;
    /// A hand-off in its JSON form, before it is read; never with the text itself.
    std::string authReceived = "";
    /// A hand-off in its JSON form that does not read; "{0}" is why.
    std::string invalidAuth = "[SocketIO] Auth parse failed: {0}";
    /// With one, a hand-off in its JSON form that reads as no record at all (a blank text or "null") writes this in
    /// place of `invalidAuth`, at the level `refusedHandOff`.
    std::string emptyAuth = "";
    /// A hand-off that sets the link up anew, before the old one is closed; "{0}" its address and "{1}" its namespace.
    std::string newHandOff = "";
    /// The warning for a hand-off that repeats the link and is ignored. Without one, a checked hand-off is ignored
    /// without a word and an unchecked one with the words of most games.
    std::optional<std::string> matchingHandOff = std::nullopt;
    /// As the link is set up, and then its namespace ("{0}"); and once the namespace's socket is taken.
    std::string setup = "";
    std::string socketNamespace = "";
    std::string socketTaken = "";
    std::string waitingToClose = "";
    std::string closed = "";
    /// Each ping, each pong and its payload ("{0}"), and the check before each ping ("{0}" whether the last is still
    /// unanswered, "{1}" the misses in a row, "{2}" the seconds since the last pong).
    std::string ping = "";
    std::string pong = "";
    std::string pongPayload = "";
    std::string pingCheck = "";
    /// Each pong's latency in whole milliseconds ("{0}"), for a game whose pings are debugged.
    std::string latency = "";
    /// An answer that no request and no handler takes: "{0}" its text, "{1}" its id; at the level `unsupportedLevel`.
    std::string unsupported = "";
    Log::Level unsupportedLevel = Log::Level::Info;
    /// A message that is not JSON and that no request takes, at the level of a warning: "{0}" its event, "{1}" why
    /// (never the text: it may hold a secret). Empty for a game that tells of it itself.
    std::string dropped = "[SocketIO] A \"{0}\" message that cannot be read was dropped: {1}";
    /// A message on the message events that reads as JSON null, after its `init` or `result`; for an init, in place
    /// of `initFailed`. Empty, such a message is told as any other.
    std::string nullRecord = "";
    /// A wait for the server that `SessionOptions::answerTimeout` or `initTimeout` ends, at the level of a warning:
    /// "{0}" what was awaited (a request's type, or the init), "{1}" the seconds waited.
    std::string noAnswer = "[SocketIO] No answer to {0} came within {1} s: the link counts as lost.";
    /// A message on the message events, or an acknowledgement, that comes once such a wait has ended, and is dropped
    /// unread, at the level of a warning: "{0}" its event.
    std::string lateAnswer = "[SocketIO] A \"{0}\" message that came after the wait had ended was dropped.";
    /// A message that is not sent because the socket is not open, at the level of a warning: "{0}" its event.
    std::string notConnected = "Socket is not connected.";
    /// The events "socketState", "internalError" and "alert", "{0}" their text, with `logsNotices`.
    std::string socketState = "my state is {0}";
    /// With either, "socketState" is told by its value in these words instead: one for a state of true, one for a state
    /// of false, and nothing for any other.
    std::string socketStateTrue = "";
    std::string socketStateFalse = "";
    std::string internalError = "Received error with data: {0}";
    std::string alert = "Received alert with data: {0}";
    /// A checked hand-off without an address or a token.
    std::string missingAuth = "[SocketIO] Missing or invalid platform authentication.";
    /// With one, a checked hand-off whose address is refused writes this instead, and one whose address is not absolute
    /// and taken all the same (`refusesRelativeAddress` off) writes it too; "{0}" is the address.
    std::string invalidAddress = "";
    /// The level of `missingAuth`, `invalidAddress` and `invalidAuth`: a hand-off that is refused or does not read.
    Log::Level refusedHandOff = Log::Level::Error;
    /// A line for each message on these events, "{0}" its text, before it is read: `{{"bonus:result", "..."}}`.
    std::map<std::string, std::string> onEvent = {};
    /// The lines above that a game writes only while its `Session::showDebugLogs` is on, such as
    /// `{&SessionLog::connected}`; the others are always written.
    std::vector<std::string SessionLog::*> debugLines = {};
};

/// The `SessionLog::newHandOff` of the games that tell of a link set up anew.
inline const std::string renewedLinkLine =
    "[SocketIO] New or updated auth token received. Cleaning up old socket and re-initializing.";

/// The lines of a spin request in the games that tell it by its bet index ("{0}"), and also by whether it is a free
/// spin
/// ("{1}", "True" or "False"); `SpinRequestLine` writes one out, for `RequestOptions::sentLine`.
inline const std::string spinRequestLine = "[SocketIO] Spin request: betIndex={0}";
inline const std::string freeSpinRequestLine = "[SocketIO] Spin request: betIndex={0}, isFreeSpin={1}";
inline std::string SpinRequestLine(const std::string& line, int betIndex, bool isFreeSpin) {
    return fmt::format(fmt::runtime(line), betIndex, isFreeSpin ? "True" : "False");
}

/// The defaults are those of most games; each game names where it differs.
struct SessionOptions {
    // The hand-off
    std::string nameSpace = "playground";
    /// Keeps `nameSpace` whatever the platform hands over.
    bool forcesNameSpace = false;
    /// An empty one from the platform means the root namespace, not `nameSpace`.
    bool keepsEmptyNameSpace = false;
    /// An empty one from the platform means `nameSpace` itself, not the one in use since an earlier hand-off.
    bool emptyNameSpaceTakesDefault = false;
    /// Without `checksHandOff`: the namespace from the platform loses its blanks, so that one of blanks only is the
    /// root namespace; otherwise it is used as it stands.
    bool trimsNameSpace = true;
    /// With `checksHandOff`: a namespace of blanks only is the one in use rather than the root namespace.
    bool blankNameSpaceKeepsCurrent = false;
    /// With `checksHandOff`: how the namespace from the platform is trimmed; `trimsNameSpace` adds nothing to it
    /// unless it is `Trimmed`.
    CheckedNameSpace checkedNameSpace = CheckedNameSpace::Trimmed;
    /// A one-text hand-off whose record has an empty namespace, or none, keeps the one in use rather than taking the
    /// root namespace or "playground"; the three-text hand-off still takes an empty one as the root namespace.
    bool recordKeepsNameSpace = false;
    /// A one-text hand-off whose record has no namespace hands on an empty one, as a record with an empty one does,
    /// and is logged so; otherwise it hands on `nameSpace`.
    bool recordLacksNameSpaceAsEmpty = false;
    /// With `checksHandOff`: the address is written out in full ("scheme://host:port/path") before it is compared,
    /// used and logged.
    bool writesAddressInFull = false;
    /// Refuses a bad address or an empty token, trims the namespace (`checkedNameSpace`), and ignores a repeated
    /// hand-off. Otherwise every hand-off connects anew, and the settings "games": {"testSocketURI", "testToken"} stand
    /// in for an empty address or token.
    bool checksHandOff = false;
    /// With `checksHandOff`: the schemes that an address may have, in any case; with none, any.
    std::vector<std::string> schemes = {};
    /// With `checksHandOff`: an address that does not read as absolute is refused as a missing one is, and the link in
    /// use is kept. Otherwise only a blank one is: another is taken as any hand-off is, the link in use closed, and the
    /// link made for it reports that it cannot be made; `log.invalidAddress` tells of it first.
    bool refusesRelativeAddress = true;
    /// With `checksHandOff`: an empty token is refused, or else handed on as it is.
    bool requiresToken = true;
    /// Without `checksHandOff`: the setting "testToken" stands in for an empty token; otherwise it is sent empty.
    bool emptyTokenTakesSetting = true;
    /// Without `checksHandOff`: a hand-off that repeats the address and the token of the link already set up is
    /// ignored with a warning, and with `RepeatedHandOff::SameLink` only when the namespace is the same too.
    RepeatedHandOff repeatedHandOff = RepeatedHandOff::Reconnects;
    /// A repeated hand-off is ignored only while its link is connected: one that comes while the link is still being
    /// made, or after it was lost, links again.
    bool repeatIgnoredOnlyConnected = false;
    /// A one-text hand-off that cannot be read, before any link is set up, loses the link so that the player is told;
    /// otherwise it is only logged.
    bool unreadableHandOffLosesLink = false;
    /// A one-text hand-off that reads as no record at all, such as "null", is ignored without a word.
    bool ignoresEmptyHandOff = false;
    /// Without `checksHandOff`: an address that does not read as an absolute address fails the hand-off itself, once
    /// the link in use is closed and before a new one is made, so that the error reaches whoever handed it over;
    /// otherwise the new link reports it as a socket error.
    bool badAddressFailsHandOff = false;
    /// Members that follow "token" in the authentication object, such as `{{"gameId", "..."}}`.
    Json auth = {};
    double connectTimeout = 3;
    /// Seconds of real time that the answer to a request may take, and the init after a hand-off: past it the wait ends
    /// as a lost link does (`LinkLoss::NoAnswer`), and what comes on the message events after it is dropped. Unset,
    /// the setting "answerTimeoutSeconds" gives it (30 s); 0 waits for ever, for a game whose own limit or way out ends
    /// that wait. A request with a `RequestOptions::timeLimit` of its own keeps only that.
    std::optional<double> answerTimeout = std::nullopt;
    std::optional<double> initTimeout = std::nullopt;

    // Messages
    /// The events that carry the init and the answers.
    std::vector<std::string> messageEvents = {"game:init", "result"};
    InitMark initMark = InitMark::Id;
    std::string initId = "initData";
    /// How the keys of the server's messages meet the names that the session and the game read them by: `AnyCase` for
    /// a server whose keys may differ from those names in letter case, as the records' own members already match.
    JsonKeys keys = JsonKeys::Exact;
    /// An answer's id counts only when its text holds it without blanks, as `"id":"ResultData"`.
    bool rawIdFilter = false;
    /// Otherwise the parsed id of an answer must match in letter case too.
    bool idsInAnyCase = false;
    /// An answer's id counts wherever its text holds it between double quotes, in any letter case, whatever the
    /// member: `"resultdata"` answers "ResultData".
    bool quotedIdFilter = false;
    Entering entering = Entering::Once;
    ExitUser exitUser = ExitUser::CloseLink;
    /// With `ExitUser::LeaveGame`: the game closes its link and goes to the lobby at once, without the exit's wait or
    /// its lines (`log.closing`, `log.exitDisconnect`, `log.waitingToClose`, `log.closed`); `log.leaving` is told.
    bool exitUserLeavesAtOnce = false;
    /// With `ExitUser::CloseLink`: the server's "ExitUser" also ends the background check, and a later loss of focus
    /// starts none, so that no time-out follows it. Otherwise the check runs on as it did before it.
    bool exitUserEndsBackground = false;
    SocketErrors errors = SocketErrors::Log;
    /// With `SocketErrors::Report`: a socket error that says "Session expired" is raised on `onError` too, with its own
    /// message, before the link is lost.
    bool reportsExpiredError = false;
    /// A refused hand-off, and a socket error before the first init, lose the link whatever `errors` says, so that a
    /// game that could never start says so.
    bool failedStartLosesLink = false;
    /// With `SocketErrors::Log`: false leaves a connect that fails or times out told by its error line alone, with no
    /// popup and no other try; the platform's own wait for the game's entry ends it.
    bool failedConnectLosesLink = true;
    /// A socket error that this takes is raised on `onTakenError` and nothing else is made of it, even of one that says
    /// "Session expired", whatever `errors` says.
    std::function<bool(std::string_view message)> takesError = {};
    /// With one, `onError` carries it instead of the socket's own message, which is only logged.
    std::string reportedError = {};
    /// With one, a socket error whose message is empty or only blanks stands for it, in the log and on `onError` alike.
    std::string blankError = {};
    /// With one, a socket error that came with no message at all (a refusal of `{}` or of nothing) stands for it, in
    /// the log and on `onError` alike; otherwise such an error is told by the text of what came.
    std::string messagelessError = {};
    /// Logs the events "socketState", "internalError" and "alert".
    bool logsNotices = true;
    /// Takes "AnotherDevice" as a sign-in elsewhere; without it the server cannot open that popup.
    bool hearsAnotherDevice = true;
    /// Hears "jackpot:sync", and tells of each; without it the event is not listened to.
    bool hearsJackpotSync = true;
    /// An event sent without arguments in answer to each "alert", to tell the server that the game is still there.
    std::string alertAnswer = {};
    /// With one, every "socketState" of true is answered with "AUTH" and the text {"Data":{"GameID":...},"id":"Auth"};
    /// nothing waits for the server's reply.
    std::string authGameId = {};
    /// The ids of the messages whose "player" is the server's balance; empty is every message. A message without
    /// "player" never changes it.
    std::vector<std::string> balanceIds = {};
    /// A message on the answers' events that answers no request, of any id, tells the server's balance as well; the
    /// answers' balance (`Session::AnswerBalance()`) stays that of the last init or answer.
    bool unaskedTellsBalance = false;
    BalanceDoubtOptions doubt = {};

    HeartbeatOptions heartbeat = {};
    BackgroundOptions background = {};
    /// Once the link was closed for a long stay in the background, nothing more from the server is heard until the
    /// next hand-off.
    bool deafAfterBackground = false;
    /// The input blocker goes when the link is lost, so that the game's own popups can be used; otherwise it stays as
    /// it was.
    bool freesInputOnLoss = false;
    /// Every init that is applied lifts the input blocker, also after a later hand-off, which shows it again; otherwise
    /// only the init that enters the game does (see `entering`).
    bool everyInitLiftsBlocker = false;
    /// Each hand-off shows the input blocker until an init lifts it; otherwise it stays as it was, up from the start
    /// until the game is entered, so that a later hand-off leaves a game in play at hand.
    bool handOffShowsBlocker = true;

    /// Between closing the link and returning to the lobby.
    double exitWait = 0.5;
    TimeBase exitClock = TimeBase::Game;

    SessionLog log = {};
};

} // namespace Kit
