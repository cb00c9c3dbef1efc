// What travels over a session's link: the init, answers, syncs and requests.

#include "kit/session/Session.h"

namespace Kit {
namespace {

/// The line of a "socketState": its text as it came, or the words of its value.
const std::string& SocketStateLine(const SessionLog& log, const std::string& text) {
    // Static because the function returns a reference, which must outlive the call; being empty,
    // it makes `Write` print nothing for a state other than "true" or "false".
    static const std::string none;
    if (log.socketStateTrue.empty() && log.socketStateFalse.empty()) return log.socketState;
    const std::string state = Trim(text);
    return state == "true" ? log.socketStateTrue : state == "false" ? log.socketStateFalse : none;
}

} // namespace

void Session::HearStandardEvents() {
    // Asking for the event is enough to subscribe to it. No handler is added, since `Received`
    // parses the message events itself before it raises them.
    for (const std::string& event : options.messageEvents) TextEvent(event);
    TextEvent("pong").Add(this, [this](const std::string& payload) {
        lines.Write(Log::Level::Info, options.log.pong);
        lines.Write(Log::Level::Info, options.log.pongPayload, payload);
        heartbeat.Pong();
    });
    if (options.hearsAnotherDevice)
        TextEvent("AnotherDevice").Add(this, [this](const std::string& text) {
            lines.Write(Log::Level::Info, options.log.anotherDevice, text);
            lines.Write(Log::Level::Warning, options.log.anotherDeviceWarning, text);
            onAnotherDevice.Raise();
        });
    TextEvent("balance:sync").Add(this, [this](const std::string& text) {
        lines.Write(Log::Level::Info, options.log.balanceSync, text);
        const Result<Json> sync = reader.Parse(text);
        // Text that is not JSON and JSON without a usable "balance" both end up empty here, so
        // either one is logged and leaves the balance and any doubt as they were.
        const std::optional<double> balance = sync ? (*sync)["balance"].ToDouble() : std::nullopt;
        if (!balance)
            return lines.Write(options.log.balanceSyncFailedLevel, options.log.balanceSyncFailed,
                               sync ? std::string_view("no balance") : std::string_view(sync.Error()));
        serverBalance = *balance;
        // Before the game shows it, so that it shows as the server's.
        doubt.EndOnPush();
        onBalanceSync.Raise(*balance);
    });
    if (options.hearsJackpotSync)
        TextEvent("jackpot:sync").Add(this, [this](const std::string& text) {
            Log::Info("[SocketIO] Jackpot Sync received: {}", MaskSecrets(text));
            const SessionLog& log = options.log;
            if (!log.jackpotSyncEmpty.empty() && Trim(text).empty())
                return lines.Write(Log::Level::Warning, log.jackpotSyncEmpty);
            const Result<Json> json = Json::Parse(text);
            if (!log.jackpotSyncNull.empty() && json && json->IsNull())
                return lines.Write(Log::Level::Warning, log.jackpotSyncNull);
            // A parse error is carried over as the record's error, so text that is not JSON and
            // JSON that does not fit the record share the one error line below.
            const Result<JackpotData> sync = json ? json->As<JackpotData>() : Failure{json.Error()};
            if (!sync) Log::Error("[SocketIO] Jackpot Sync parse failed: {}", sync.Error());
            else if (sync->values) onJackpotSync.Raise(*sync->values);
            else lines.Write(Log::Level::Warning, log.jackpotSyncWithoutValues);
        });
    // A state is told before the authentication that it asks for.
    if (options.logsNotices)
        TextEvent("socketState").Add(this, [this](const std::string& text) {
            lines.Write(Log::Level::Info, SocketStateLine(options.log, text), text);
        });
    if (!options.authGameId.empty())
        TextEvent("socketState").Add(this, [this](const std::string& text) {
            // Blanks around the value are ignored, so " true " asks for authentication too, and
            // each such state sends "AUTH" again.
            if (Trim(text) != "true") return;
            const Json auth{{"Data", Json{{"GameID", options.authGameId}}}, {"id", "Auth"}};
            SendDataWithNamespace("AUTH", auth.Dump());
        });
    if (!options.alertAnswer.empty())
        TextEvent("alert").Add(this, [this](const std::string&) { SendDataWithNamespace(options.alertAnswer); });
    if (!options.logsNotices) return;
    // Each handler keeps a pointer into `options.log` rather than a copy, which holds because the
    // options are a member of the session that owns the handlers.
    for (const auto& [event, line] :
         {std::pair{"internalError", &options.log.internalError}, std::pair{"alert", &options.log.alert}})
        TextEvent(event).Add(
            this, [line](const std::string& text) { SessionLines::WriteLine(Log::Level::Info, *line, text); });
}

// The first request for a name creates the entry and subscribes on the socket; later ones return
// the same entry, so an event with three handlers still reaches `Received` once. Map entries stay
// in place as others are added, so the returned reference stays valid.
Event<std::string>& Session::TextEvent(const std::string& event) {
    const auto [entry, isNew] = events.try_emplace(event);
    if (isNew) Listen(event);
    return entry->second;
}

void Session::Listen(const std::string& event) {
    gameSocket.On(event, this, [this, event](const std::string& text) { Received(event, text); });
}

void Session::Received(const std::string& event, const std::string& text) {
    // Comes before everything else, so a deaf session neither logs a message nor lets it answer a
    // request, change the balance or reach a handler.
    if (IsDeaf()) return;
    // An answer that comes once its wait was given up is paid by nobody: the round has ended on the server's balance.
    if (reader.IsMessageEvent(event) && waits.DropsLate(event)) return;
    if (const auto line = options.log.onEvent.find(event); line != options.log.onEvent.end())
        lines.Write(Log::Level::Info, line->second, text);
    // Message events go through `ParseResponse`, which sorts inits from answers. Other events are
    // offered to requests under their own name, and "pong" is left out, so it is neither parsed
    // nor taken for an answer.
    if (reader.IsMessageEvent(event)) {
        const std::optional<std::string>& answer = options.log.receivedAnswer;
        lines.Write(Log::Level::Info, event != "game:init" && answer ? *answer : options.log.received, text);
        ParseResponse(event, text);
    } else if (event != "pong") {
        const Result<Json> message = reader.Parse(text);
        // The order of the operands matters: the request must get the message even when it does
        // not parse, while the balance is read only from one that parsed and was taken.
        if (requests.Deliver({event, text, message}) && message) NoteBalance(*message);
    }
    // Raised last, so raw text handlers see the requests and the balance already brought up to
    // date. `at` finds the entry because `TextEvent` creates it before it subscribes.
    events.at(event).Raise(text);
}

void Session::ParseResponse(const std::string& event, const std::string& text) {
    const Result<Json> message = reader.Parse(text);
    // An init ends here: it is not offered to requests, nor raised on `onMessage` or the handlers
    // by id. An unreadable one is passed on too, so that `ApplyInit` can report the failure.
    if (reader.IsInit(event, message)) {
        if (message) lines.Write(Log::Level::Info, options.log.init, text);
        if (message) lines.Write(Log::Level::Info, options.log.everyInit, text);
        // Must be checked before `ApplyInit`, which sets both flags.
        if (message && !isInitialized && !(options.log.firstInitOnlyOnce && hasEverInitialized))
            lines.Write(Log::Level::Info, options.log.firstInit, text);
        if (message && !options.log.initGameData.empty())
            lines.Write(Log::Level::Info, options.log.initGameData, (*message)["gameData"].Dump());
        return ApplyInit(message, text);
    }

    // An unreadable message gets an empty id, so it passes by the "ExitUser" branches and goes on
    // to the requests.
    const std::string id = message ? (*message)["id"].AsString() : "";
    if (id == "ExitUser" && options.exitUser != ExitUser::OrdinaryMessage) {
        lines.Write(Log::Level::Info, options.log.exitUser, text);
        lines.Write(Log::Level::Info, options.log.exitUserAgain, text);
    }
    if (id == "ExitUser" && options.exitUser == ExitUser::LeaveGame) {
        // Set ahead of `CloseSocket`, as the leave that it starts goes by this flag.
        leavesAtOnce = options.exitUserLeavesAtOnce;
        return CloseSocket();
    }
    if (id == "ExitUser" && options.exitUser == ExitUser::CloseLink) {
        if (options.log.exitUserAsDisconnect) lines.Write(options.log.disconnectedLevel, options.log.disconnected);
        else lines.Write(Log::Level::Info, options.log.disposeSocket);
        CloseLink();
        // The background check is stopped before the loss is told, so that no time-out follows the
        // server's own close.
        if (options.exitUserEndsBackground) {
            exitedByServer = true;
            background.Stop();
        }
        return LoseLink(LinkLoss::ClosedByServer);
    }
    if (id == "ExitUser" && options.exitUser == ExitUser::DropLink) {
        lines.Write(Log::Level::Info, options.log.disposeSocket);
        return DropSocket();
    }

    // The empty event name stands for all message events alike, matching the name that
    // `SendRequest` clears. Unreadable messages are delivered as well, so that the waiting request
    // hears of the failure.
    const bool answers = requests.Deliver({"", text, message, options.rawIdFilter, options.idsInAnyCase,
                                           options.quotedIdFilter}) != nullptr;
    // Its round may have been played all the same.
    if (answers && (!message || !message->IsObject()) && options.doubt.everyUnreadAnswer) doubt.Begin();
    // With the raw filter on, only a message that a request took is logged as an answer; without
    // it, every readable one that gets this far is.
    if (message && (answers || !options.rawIdFilter)) lines.WriteAnswer(text, *message);
    if (message && message->IsNull()) lines.Write(Log::Level::Info, options.log.nullRecord);
    // A round that took it fails with its own line.
    if (!message && !answers) lines.WriteUnreadable(event, message.Error());
    if (!message) return;
    const std::string& unsupported = options.log.unsupported;
    if (!answers && event != "game:init" && !messages.contains(id) && !unsupported.empty())
        Log::Write(options.log.unsupportedLevel, MaskSecrets(fmt::format(fmt::runtime(unsupported), text, id)));
    // The balance is taken before the handlers below run, so they read the new one from
    // `ServerBalance()`.
    if (answers) NoteBalance(*message);
    else if (options.unaskedTellsBalance) NoteBalance(*message, Told::Unasked);
    if (const auto handlers = messages.find(id); handlers != messages.end()) handlers->second.Raise(*message);
    onMessage.Raise(*message);
}

// Whatever is thrown while the init is read or applied, by the session or by the game's handler,
// ends in the one catch below. The flags, the heartbeat and the entering come after it, so a
// failed init changes none of them.
void Session::ApplyInit(const Result<Json>& message, const std::string& text) {
    static const Json none;
    const bool isObject = message && message->IsObject();
    try {
        // A game that takes the text reads it itself, and says what it does not take.
        if (!initTakesText) Expect(message->IsObject(), "an object");
        // Taken before the handler runs, so the handler can read it; it is not taken back if the
        // handler then throws.
        if (isObject) NoteBalance(*message, Told::Init);
        // A handler that takes text still runs for an init that is no object; `none` only fills
        // the unused JSON argument. With no handler set, a readable init is applied as it is.
        if (initOwner) applyInit(isObject ? *message : none, text);
    } catch (const std::exception& failure) {
        // The null line comes first, even for an `InitRefused`; otherwise a refusal stays silent
        // here, and any other failure writes `initFailed`.
        if (message && message->IsNull() && !options.log.nullRecord.empty())
            lines.Write(Log::Level::Info, options.log.nullRecord);
        else if (!dynamic_cast<const InitRefused*>(&failure))
            lines.Write(Log::Level::Error, options.log.initFailed, failure.what());
        // A listener takes over the failure entirely. Without one, a bad init after a good one
        // leaves the link up, since the game is already running.
        if (onInitFailed.HasListeners()) onInitFailed.Raise(failure.what());
        else if (!isInitialized) LoseLink(LinkLoss::BadInit);
        return;
    }
    // Reads the old value and sets the new one in one step, after the handler has run, so the
    // handler still saw the state from before this init.
    const bool first = !std::exchange(isInitialized, true);
    hasEverInitialized = true;
    heartbeat.StartCounting();
    if (options.heartbeat.startsWithInit && !isLost) heartbeat.Start();
    // With `Entering::Once`, a second init on the same link does not enter the game again, but may
    // still lift the blocker through the branch below.
    if (options.entering == Entering::EveryInit || (options.entering == Entering::Once && first)) ReportEntered();
    else if (options.everyInitLiftsBlocker) SetRaycastBlocker(false);
}

std::optional<double> Session::BalanceIn(const Json& message) const {
    if (!options.balanceIds.empty() && std::ranges::count(options.balanceIds, message["id"].AsString()) == 0)
        return std::nullopt;
    const std::optional<double> balance = message["player"]["balance"].ToDouble();
    // Presence decides, not the value: a "player.balance" of 0 is returned as 0 and does not fall
    // through to "payload.balance".
    return balance ? balance : message["payload"]["balance"].ToDouble();
}

// For example, an answer with 100 sets both balances to 100; an unasked message with 90 then moves
// only `serverBalance` to 90, though it ends a doubt as an answer does. A message without a
// balance changes nothing.
void Session::NoteBalance(const Json& message, Told told) {
    const std::optional<double> balance = BalanceIn(message);
    if (!balance) return;
    serverBalance = *balance;
    if (told != Told::Unasked) answerBalance = *balance;
    if (told != Told::Init || options.doubt.initEndsIt) doubt.End();
}

// Writes the warning itself, so call it once for each send.
bool Session::CanSend(std::string_view event) const {
    if (!gameSocket.IsOpen()) lines.Write(Log::Level::Warning, options.log.notConnected, event);
    return gameSocket.IsOpen();
}

void Session::SendDataWithNamespace(std::string_view event, const std::optional<std::string>& text) {
    if (!CanSend(event)) return;
    // No text means an event without arguments and without a `sent` line; an empty string is still
    // sent as an argument.
    if (!text) return gameSocket.Emit(event);
    gameSocket.Emit(event, *text);
    lines.Write(Log::Level::Info, options.log.sent, *text);
}

void Session::Send(std::string_view type, const Json& payload) {
    SendDataWithNamespace("request", RequestEnvelope(type, payload).Dump());
}

std::shared_ptr<OpenRequest> Session::SendRequest(const Json& envelope, RequestOptions how) {
    // Answers on the message events are delivered under an empty event name, so a request that
    // names one of them must be brought to the same form to be matched.
    if (reader.IsMessageEvent(how.event)) how.event.clear();
    // Subscribes before the request goes out, so that its answer on that event is heard.
    if (!how.event.empty()) TextEvent(how.event);
    // Opened before the link is checked, so that `LinkLost` below covers this request too and the
    // caller gets it back whether or not it was sent.
    std::shared_ptr<OpenRequest> request = requests.Open(std::move(how));
    const std::string text = envelope.Dump();
    // Tested ahead of `CanSend`, so that the request's own line replaces the general warning
    // instead of joining it.
    if (request->options.unsentLine && !gameSocket.IsOpen()) {
        lines.Write(Log::Level::Error, *request->options.unsentLine);
        requests.LinkLost();
    } else if (!CanSend("request")) {
        requests.LinkLost();
    } else {
        gameSocket.Emit("request", text);
        lines.WriteSent(request->options, text);
        // The wait is watched only for a request that was sent; an envelope without a "type" goes
        // by the name "request".
        waits.WatchAnswer(request, envelope["type"].AsString("request"));
    }
    return request;
}

void Session::FailRequests(const std::string& why) { requests.FailAll({RoundFailure::Kind::Refused, why}); }

bool Session::SendJackpotOpen(const std::string& tier) {
    if (jackpotCooldown.IsPending()) return false;
    // The callback is empty because only the timer's pending state matters. A refused call does
    // not extend it: of calls at 0, 0.4 and 1.2 seconds, the first and third go out.
    jackpotCooldown = After(this, 1, [] {});
    const std::string text = RequestEnvelope("JACKPOT_OPEN", {{"tier", tier}}).Dump();
    Log::Info("[SocketIO] Jackpot Open request: {}", text);
    gameSocket.Emit("request", text);
    return true;
}

} // namespace Kit
