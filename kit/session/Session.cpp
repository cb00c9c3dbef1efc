// The life of the link: hand-off, liveness, loss and exit. SessionMessages.cpp has what travels over it.

#include "kit/session/Session.h"

#include "core/api/GameLauncherManager.h"

namespace Kit {
namespace {

const auto linkInfo = Reflect<SessionLink>("Kit", "SessionLink").Method("Close", &SessionLink::Close);

// Both hand-off forms share the name `ReceiveAuthToken`, one taking three strings and one taking
// JSON text, and `CloseGame` stands for `CloseSocket`. Renaming a member here must leave the
// registered strings as they are.
const auto sessionInfo = Reflect<Session>("Kit", "SocketIOManager")
                             .Method("ReceiveAuthToken", &Session::ReceiveAuthToken)
                             .Method("ReceiveAuthToken", &Session::ReceiveAuthData)
                             .Method("HandleFocusChange", &Session::HandleFocusChange)
                             .Method("OnFocusChanged", &Session::OnFocusChanged)
                             .Method("CloseGame", &Session::CloseSocket)
                             .MemberEvent("OnGameEntered", &Session::OnGameEntered)
                             .MemberEvent("OnGameExited", &Session::OnGameExited)
                             .Field("isExiting", &Session::isExiting)
                             .Field("isBeingDestroyed", &Session::isBeingDestroyed)
                             .Field("manager", &Session::manager);

// `nameSpace` is optional so that a record without the field can be told from one that gives it
// empty.
struct AuthTokenData {
    std::string cookie, socketURL;
    std::optional<std::string> nameSpace;
};
RECORD(AuthTokenData, cookie, socketURL, nameSpace)

std::string OrSetting(std::string given, std::string_view setting) {
    return given.empty() ? Settings::Root()["games"][setting].AsString() : std::move(given);
}

} // namespace

// `waits` keeps a reference to the member `options`, not to `chosen`, so `options` has to be
// initialised first and live as long.
Session::Session(SessionOptions chosen)
    : options(std::move(chosen)), waits(
                                      options, [this] { return IsLeaving(); }, [this] { return isLost; }),
      heartbeat(options.heartbeat), background(options.background), nameSpace(options.nameSpace) {
    waits.onGaveUp.Add(this, [this] { LoseLink(LinkLoss::NoAnswer); });
    WatchHeartbeat();
    HearStandardEvents();
    background.onTimeout.Add(this, [this] {
        // A link that was already lost can still be reported for the background timeout, if the
        // options ask for it. Without that, a session that has no socket stays silent.
        const bool toldAgain = (options.background.toldAgain || options.background.toldAtEveryCheck) && isLost;
        if (IsLeaving() || (!gameSocket && !toldAgain)) return;
        lines.Write(options.log.backgroundTimeoutLevel, options.log.backgroundTimeout,
                    fmt::format("{}", options.background.limit));
        CloseLink();
        // `LoseLink` returns at once when `isLost` is set, so a repeated report has to be raised
        // directly.
        if (toldAgain) onLost.Raise(LinkLoss::Background);
        else LoseLink(LinkLoss::Background);
        timedOut = true;
    });
}

void Session::WatchHeartbeat() {
    const int limit = options.heartbeat.lostAtMiss;
    heartbeat.onCheck.Add(this, [this](bool waiting, int missed, double since) {
        const std::string& line = options.log.pingCheck;
        if (!line.empty())
            Log::Write(Log::Level::Info, fmt::format(fmt::runtime(line), waiting ? "True" : "False", missed, since));
    });
    heartbeat.onPingDue.Add(this, [this] {
        if (IsLeaving()) return heartbeat.Stop();
        lines.Write(Log::Level::Info, options.log.ping);
        SendDataWithNamespace("ping");
    });
    heartbeat.onMiss.Add(this, [this, limit](int misses) {
        // The miss that reaches the limit is left to the line for giving up. With a limit of 3,
        // misses 1 and 2 are written here, and the third only with `missedPongAtGiveUp`.
        if (misses >= limit && !options.log.missedPongAtGiveUp) return;
        lines.Write(Log::Level::Warning, options.log.missedPong, std::to_string(misses), limit);
    });
    heartbeat.onUnsteady.Add(this, [this, limit](int misses) { onUnsteady.Raise(misses, limit); });
    heartbeat.onSteady.Add(this, [this] { onSteady.Raise(); });
    heartbeat.onLatency.Add(this, [this](int milliseconds) {
        lines.Write(Log::Level::Info, options.log.latency, std::to_string(milliseconds));
        onLatency.Raise(milliseconds);
    });
    heartbeat.onGaveUp.Add(this, [this, limit] {
        lines.Write(options.log.gaveUpLevel.value_or(Log::Level::Warning), options.log.gaveUp, std::to_string(limit));
        if (options.log.gaveUpAsDisconnect) lines.Write(options.log.disconnectedLevel, options.log.disconnected);
        LoseLink(LinkLoss::MissedPongs);
    });
    heartbeat.onRevived.Add(this, [this] {
        // `LoseLink` keeps the socket, which is what lets a late pong bring the link back. Once
        // `CloseLink` has dropped it, there is nothing to revive.
        if (IsLeaving() || !gameSocket) return;
        isLost = false;
        isConnected = true;
        onSteady.Raise();
    });
}

// Works out the final address, token and namespace first, compares them with the link in use, and
// only then stores them and opens a link. A hand-off that is refused or ignored therefore leaves
// an existing socket as it was. The order matters: the comparison must see the values after
// defaults and trimming, since those are the ones stored last time.
void Session::ReceiveAuthToken(std::string url, std::string token, std::string socketNamespace) {
    if (IsLeaving()) return;
    // The address and the namespace as they were handed over.
    const std::string handOffLine = options.log.handOff.empty()
                                        ? std::string()
                                        : fmt::format(fmt::runtime(options.log.handOff), url, socketNamespace);
    if (!options.log.handOffAfterRepeatCheck && !handOffLine.empty()) Log::Info("{}", handOffLine);
    if (options.checksHandOff) {
        const std::optional<Url> address = Url::Parse(url);
        // An address that does not read as absolute is refused here, or else left for the link to fail on.
        const bool taken = address ? options.schemes.empty() ||
                                         std::ranges::find(options.schemes, address->scheme) != options.schemes.end()
                                   : !options.refusesRelativeAddress && !IsBlank(url);
        // An address that is not absolute but is let through still gets its line in the log.
        if (!address && taken) lines.Write(options.log.refusedHandOff, options.log.invalidAddress, Trim(url));
        const bool hasScheme = taken;
        if (!hasScheme || (token.empty() && options.requiresToken)) {
            const Log::Level level = options.log.refusedHandOff;
            if (!hasScheme && !options.log.invalidAddress.empty())
                lines.Write(level, options.log.invalidAddress, Trim(url));
            else lines.Write(level, options.log.missingAuth);
            const bool losesLink = options.errors != SocketErrors::Report || options.failedStartLosesLink;
            // With a socket in place, a refused hand-off changes nothing. Without one there is no
            // link to fall back on, so the refusal may count as a failed connection.
            if (!gameSocket && losesLink) LoseLink(LinkLoss::ConnectFailed);
            return;
        }
        // Done before the comparison below, so that a repeated address is compared in the same
        // written form as the stored one.
        if (options.writesAddressInFull && address) url = address->ToString();
        if (options.blankNameSpaceKeepsCurrent && Trim(socketNamespace).empty()) socketNamespace = nameSpace;
        // Blanks go before slashes: " /game/ " becomes "/game/" and then "game". With
        // `SlashesTrimmed` the outer blanks shield the slashes, and the same text stays as it is.
        if (options.checkedNameSpace == CheckedNameSpace::Trimmed) socketNamespace = Trim(Trim(socketNamespace), "/");
        else if (options.checkedNameSpace == CheckedNameSpace::SlashesTrimmed)
            socketNamespace = Trim(socketNamespace, "/");
    } else if (socketNamespace.empty() && !options.keepsEmptyNameSpace) {
        // `options.nameSpace` is the configured default, while the member `nameSpace` is the one
        // taken by the latest accepted hand-off.
        socketNamespace = options.emptyNameSpaceTakesDefault ? options.nameSpace : nameSpace;
    }
    if (options.forcesNameSpace) socketNamespace = options.nameSpace;
    // An empty address gets this far only without `checksHandOff`, because the check above refuses
    // a blank one.
    url = OrSetting(std::move(url), "testSocketURI");
    if (options.checksHandOff || options.emptyTokenTakesSetting) token = OrSetting(std::move(token), "testToken");
    // A checked hand-off has had its namespace treated already, so `trimsNameSpace` must not
    // remove blanks that its mode leaves in place.
    const bool keepsBlanks = options.checksHandOff && options.checkedNameSpace != CheckedNameSpace::Trimmed;
    if (options.trimsNameSpace && !keepsBlanks) socketNamespace = Trim(socketNamespace);
    // Without `repeatIgnoredOnlyConnected`, a repeat also counts while the first link is still
    // connecting.
    const bool sameLogin =
        gameSocket && (isConnected || !options.repeatIgnoredOnlyConnected) && url == socketURL && token == authToken;
    const bool repeated = sameLogin && socketNamespace == nameSpace;
    // Suppose address and token match but the namespace changes from "a" to "b". `SameLogin`
    // ignores the hand-off, while `SameLink` and checked hand-offs open a new link, as they
    // compare the namespace too.
    const bool ignored = options.checksHandOff ? repeated
                                               : (options.repeatedHandOff == RepeatedHandOff::SameLogin && sameLogin) ||
                                                     (options.repeatedHandOff == RepeatedHandOff::SameLink && repeated);
    if (ignored) {
        const std::string uncheckedLine = "[SocketIO] Matching auth token received, bypassing re-initialization.";
        // A `matchingHandOff` that is set but empty silences the line. Left unset, only unchecked
        // hand-offs write the default one.
        const std::string line =
            options.log.matchingHandOff.value_or(options.checksHandOff ? std::string() : uncheckedLine);
        if (!line.empty()) Log::Warning("{}", line);
        return;
    }
    if (options.log.handOffAfterRepeatCheck && !handOffLine.empty()) Log::Info("{}", handOffLine);

    if (!options.log.newHandOff.empty())
        Log::Info("{}", fmt::format(fmt::runtime(options.log.newHandOff), url, socketNamespace));
    socketURL = std::move(url);
    authToken = std::move(token);
    nameSpace = std::move(socketNamespace);
    OpenSocket();
}

void Session::ReceiveAuthData(std::string jsonData) {
    if (!options.log.authReceived.empty()) Log::Info("{}", options.log.authReceived);
    // Must precede the next test, which would write a line for the same empty text.
    if (options.ignoresEmptyHandOff && IsNoRecord(jsonData)) return;
    if (!options.log.emptyAuth.empty() && IsNoRecord(jsonData))
        return lines.Write(options.log.refusedHandOff, options.log.emptyAuth);
    const Result<AuthTokenData> data = ParseRecord<AuthTokenData>(jsonData);
    if (data) {
        // Take a record without the field, a default of "play" and a current namespace of "bonus".
        // Normally "play" is passed on; with `recordKeepsNameSpace` it is "bonus", and with
        // `recordLacksNameSpaceAsEmpty` alone it is empty, which `ReceiveAuthToken` then resolves
        // by its own rules.
        const bool lacksAsEmpty = options.recordKeepsNameSpace || options.recordLacksNameSpaceAsEmpty;
        std::string socketNamespace = data->nameSpace.value_or(lacksAsEmpty ? "" : options.nameSpace);
        if (options.recordKeepsNameSpace && socketNamespace.empty()) socketNamespace = nameSpace;
        ReceiveAuthToken(data->socketURL, data->cookie, std::move(socketNamespace));
    } else {
        lines.Write(options.log.refusedHandOff, options.log.invalidAuth, data.Error());
        if (options.unreadableHandOffLosesLink && !IsLeaving() && !gameSocket) LoseLink(LinkLoss::ConnectFailed);
    }
}

void Session::OpenSocket() {
    // Has to run before `CloseLink`, which would fail the same requests as "the link is closed".
    // Once failed they no longer wait, so the first reason stands.
    if (gameSocket) requests.FailAll({RoundFailure::Kind::LinkLost, "the link was replaced"});
    CloseLink();
    isInitialized = false;
    isLost = false;
    timedOut = false;
    // Raises the link count, so a watch on the previous link's init finds that it is out of date,
    // and lets messages through again after a wait was given up.
    waits.NewLink();
    if (options.handOffShowsBlocker) SetRaycastBlocker(true);

    // Passed as a function, so the token and the extra members are read when the connection asks
    // for them.
    const auto auth = [this] {
        Json object{{"token", authToken}};
        for (const JsonMember& member : options.auth.Members()) object.Set(member.key, member.value);
        return object;
    };
    lines.Write(Log::Level::Info, options.log.setup);
    // By now the previous link is closed, so after this exception the session has no socket.
    if (options.badAddressFailsHandOff && !Url::Parse(socketURL))
        throw std::invalid_argument(fmt::format("Invalid URI: '{}' is not an absolute address", socketURL));
    // The root namespace is taken without a word; a namespace of the link's own is told.
    if (!nameSpace.empty()) lines.Write(Log::Level::Info, options.log.socketNamespace, nameSpace);
    // The handler is added only together with the component, so that later hand-offs reuse both
    // and `onClosedWhileLeaving` is not raised several times for one close.
    if (!GetNode().Get<SessionLink>())
        GetNode().Add<SessionLink>().onClosed.Add(this, [this] {
            // `OnDestroy` sets `isExiting` as well, so `destroying` is what tells a teardown from
            // an exit through `CloseSocket`.
            if (isExiting && !destroying) onClosedWhileLeaving.Raise();
        });
    manager = GetNode().GetOrAdd<SessionLink>();
    manager->connection = SocketConnection(this, socketURL, {.auth = auth, .connectTimeout = options.connectTimeout});
    gameSocket = manager->connection.Of(nameSpace);
    lines.Write(Log::Level::Info, options.log.socketTaken);
    gameSocket.OnConnect(this, &Session::Connected);
    gameSocket.OnError(this, &Session::Failed);
    gameSocket.OnDisconnect(this, [this] {
        // Cleared even when the session no longer listens, because `CloseSocket` may read it to
        // decide whether a disconnect is written.
        socketOpen = false;
        if (IsDeaf()) return;
        lines.Write(options.log.disconnectedLevel, options.log.disconnected);
        LoseLink(LinkLoss::Disconnected);
    });
    // Each hand-off has a new socket, so the known events are attached again, and before `Open`,
    // so that none arrives unheard.
    for (const auto& [event, listeners] : events) Listen(event);
    manager->connection.Open();
    waits.WatchInit([this] { return !isInitialized && !isLost && !IsLeaving() && gameSocket; });
}

void Session::Connected() {
    if (IsDeaf()) return;
    lines.Write(Log::Level::Info, options.log.connected);
    isConnected = true;
    socketOpen = true;
    // `exchange` yields the old value: the first connection raises only `onConnected`, and each
    // later one raises `onSteady` before it.
    if (std::exchange(hasEverConnected, true)) onSteady.Raise();
    if (!options.heartbeat.startsWithInit) heartbeat.Start();
    onConnected.Raise();
}

void Session::Failed(const SocketError& error) {
    if (IsDeaf()) return;
    // Two replacements in a row: an error that came without a message may take `messagelessError`,
    // and if the result is blank, `blankError` stands in.
    const std::string& reported =
        !error.hasMessage && !options.messagelessError.empty() ? options.messagelessError : error.text;
    const std::string& message = !options.blankError.empty() && IsBlank(reported) ? options.blankError : reported;
    lines.Write(Log::Level::Error, options.log.errorBefore);
    lines.Write(options.log.errorLevel, options.log.error, message);
    HandleError(message);
    // The same error heard again as plain text comes once the error's own handling has run.
    if (!IsDeaf()) lines.Write(Log::Level::Info, options.log.errorAsText, message);
}

// The first branch that matches decides, so their order is the policy. The game's own `takesError`
// comes before everything, even an expired session. An error before the init can then lose the
// link although `errors` says `Report`. When no branch matches, the error is only logged.
void Session::HandleError(const std::string& message) {
    const auto loseLink = [this](LinkLoss loss, bool asDisconnect) {
        if (asDisconnect) lines.Write(options.log.disconnectedLevel, options.log.disconnected);
        LoseLink(loss);
    };
    if (options.takesError && options.takesError(message)) {
        onTakenError.Raise(message);
    } else if (Contains(message, "Session expired")) {
        lines.Write(options.log.sessionExpiredLevel, options.log.sessionExpired);
        if (options.log.expiredAsDisconnect || options.log.errorAsDisconnect)
            lines.Write(options.log.disconnectedLevel, options.log.disconnected);
        if (options.reportsExpiredError && options.errors == SocketErrors::Report) onError.Raise(message);
        LoseLink(LinkLoss::SessionExpired);
    } else if (options.failedStartLosesLink && !isInitialized) {
        loseLink(LinkLoss::ConnectFailed, options.log.errorAsDisconnect);
    } else if (options.errors == SocketErrors::Report) {
        onError.Raise(options.reportedError.empty() ? message : options.reportedError);
    } else if (!isConnected && options.failedConnectLosesLink) {
        // Stands before the general case so that the reason is exact: with `LoseLink` chosen and
        // no connection yet, the loss is told as `ConnectFailed`, not `Disconnected`.
        loseLink(LinkLoss::ConnectFailed, options.log.errorAsDisconnect);
    } else if (options.errors == SocketErrors::LoseLink) {
        loseLink(LinkLoss::Disconnected, options.log.errorAsDisconnect);
    }
}

void Session::LoseLink(LinkLoss loss) {
    // Only the first loss is reported. If pongs are missed and the socket then disconnects, the
    // second call ends here, until a new hand-off or a late pong clears `isLost`.
    if (IsLeaving() || std::exchange(isLost, true)) return;
    isConnected = false;
    heartbeat.Stop();
    // A link that a late pong brings back leaves no request waiting behind it for an answer that may never come: the
    // round or the gamble that asked ends as failed, and play can go on once the link is steady again.
    if (options.heartbeat.revivesAtPong) requests.FailAll({RoundFailure::Kind::LinkLost, "the link is lost"});
    else requests.LinkLost();
    if (options.freesInputOnLoss) SetRaycastBlocker(false);
    // Raised last, so that listeners find the link marked as lost and the affected requests
    // already failed.
    onLost.Raise(loss);
}

void Session::CloseLink() {
    heartbeat.Stop();
    DropSocket();
}

void Session::DropSocket() {
    isConnected = false;
    socketOpen = false;
    // No answer can come over a closed link: whatever waits for one fails as a lost answer, and the round or the
    // gamble that asked ends by its own means. A game on its way out has nothing left to end.
    if (gameSocket && !IsLeaving()) requests.FailAll({RoundFailure::Kind::LinkLost, "the link is closed"});
    // The requests are failed above while `gameSocket` still shows that there was a link. Both
    // handles are cleared afterwards, so a second call finds nothing to close.
    if (manager) manager->Close();
    manager = nullptr;
    gameSocket = {};
}

void Session::ReportEntered() {
    SetRaycastBlocker(false);
    OnGameEntered.Raise();
}

void Session::EnterOnce() {
    // Only the first call raises `OnGameEntered`; after that, input is merely freed again.
    if (std::exchange(hasEntered, true)) SetRaycastBlocker(false);
    else ReportEntered();
}

void Session::SetRaycastBlocker(bool active) {
    if (RaycastBlocker) RaycastBlocker->SetActive(active);
}

void Session::HandleFocusChange(bool focus) {
    if (!IsLeaving() && !exitedByServer) background.SetFocus(focus);
}

void Session::OnFocusChanged(std::string value) {
    // Only the exact text "1" means focused; "true" or an empty text counts as unfocused.
    const bool focused = value == "1";
    if (const std::string& line = options.log.focusMessage; !line.empty())
        Log::Write(Log::Level::Info, fmt::format(fmt::runtime(line), value, focused ? "True" : "False"));
    // Listeners hear of the message even while the game is leaving, since only `HandleFocusChange`
    // holds back then.
    onFocusMessage.Raise(focused);
    HandleFocusChange(focused);
}

void Session::OnApplicationFocus(bool focused) {
    applicationHasFocus = focused;
    ReportApplicationFocus();
}

void Session::OnApplicationPause(bool paused) {
    applicationPaused = paused;
    ReportApplicationFocus();
}

void Session::ReportApplicationFocus() {
    // Focus and pause arrive in separate calls, so each is stored and the two are combined here.
    // Gaining focus while still paused reports false.
    const bool inFront = applicationHasFocus && !applicationPaused;
    if (options.background.source == FocusSource::Application) HandleFocusChange(inFront);
    else if (options.background.source == FocusSource::ApplicationViaGame) onApplicationFocus.Raise(inFront);
}

void Session::CloseSocket() {
    if (IsLeaving()) return;
    // Set before anything is closed, so that the steps below count as leaving: `DropSocket` then
    // fails no requests and `LoseLink` reports no loss.
    isExiting = true;
    SetRaycastBlocker(true);
    background.Stop();
    // After `CloseSocketAndStay` the link is closed already, so the exit skips both the closing
    // lines and the wait.
    if (closedAhead || leavesAtOnce) {
        if (!closedAhead) CloseLink();
        onClosing.Raise();
        StartRoutineFor(this, Leave(false));
        return;
    }
    lines.Write(Log::Level::Info, options.log.closing);
    // Must be read before `CloseLink`, which clears both flags. After missed pongs `isConnected`
    // is false while `socketOpen` can still be true, so the option decides whether the disconnect
    // is written.
    const bool wasConnected = options.log.exitDisconnectAfterLoss ? socketOpen : isConnected;
    CloseLink();
    if (wasConnected) lines.Write(options.log.exitDisconnectLevel, options.log.exitDisconnect);
    onClosing.Raise();
    lines.Write(Log::Level::Info, options.log.waitingToClose);
    StartRoutineFor(this, Leave(true));
}

// Closes the link without setting `isExiting`, so requests still waiting fail here rather than
// being left alone. `closedAhead` makes a second call do nothing and shortens a later
// `CloseSocket`.
void Session::CloseSocketAndStay() {
    if (IsLeaving() || std::exchange(closedAhead, true)) return;
    lines.Write(Log::Level::Info, options.log.closing);
    CloseLink();
    StartRoutineFor(this, TellClosed());
}

Routine Session::TellClosed() {
    if (options.exitWait > 0) co_await Wait(options.exitWait, options.exitClock);
    lines.Write(Log::Level::Info, options.log.closed);
}

// The parameter hides the member `waits` inside this routine.
Routine Session::Leave(bool waits) {
    if (waits) {
        if (options.exitWait > 0) co_await Wait(options.exitWait, options.exitClock);
        lines.Write(Log::Level::Info, options.log.closed);
    }
    // The platform has begun a teardown of its own meanwhile.
    if (isBeingDestroyed) co_return;
    lines.Write(Log::Level::Info, options.log.leaving);
    // Listeners hear of the exit before the launcher is asked to return to the lobby; with no
    // launcher, the event is all that happens.
    OnGameExited.Raise();
    if (const auto launcher = Platform::Api::GameLauncherManager::Instance()) launcher->ReturnToLobby();
}

void Session::OnDestroy() {
    // All three flags are set before the link closes. That keeps `onClosedWhileLeaving` quiet and
    // lets a `Leave` still waiting end without raising `OnGameExited`.
    destroying = true;
    isExiting = true;
    isBeingDestroyed = true;
    background.Stop();
    CloseLink();
}

Json RequestEnvelope(std::string_view type, const Json& payload) {
    // A null payload is sent as an empty object: type "spin" alone gives
    // {"type":"spin","payload":{}}.
    return {{"type", type}, {"payload", payload.IsNull() ? Json::Object() : payload}};
}

bool IsNoRecord(std::string_view text) {
    const Result<Json> parsed = Json::Parse(text);
    // Blank text and a JSON null count as no record. Broken JSON and {} do not, so they go on to
    // be parsed as a hand-off.
    return Trim(text).empty() || (parsed && parsed->IsNull());
}

Node& InputBlocker(Node& parent) { return Backdrop(parent, "RaycastBlocker", {.color = Color::Clear}); }

} // namespace Kit
