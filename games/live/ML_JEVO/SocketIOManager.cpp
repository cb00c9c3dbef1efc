/*
 * Turns the server's text events into typed records for the round loop and sends the player's
 * requests, each with a handler for its answer. The constructor registers the listeners; a launch
 * then starts a watch for the connect, the connect replaces it with a watch for the init, and an
 * init, usable or not, ends that. Both watches share one handle, so at most one of them runs.
 * Stopping and a forced disconnect set flags that silence later loss popups, and a new launch
 * clears both. HOME is the one request that is timed and retried.
 */
#include "SocketIOManager.h"
#include "GameManager.h"
#include "UIManager.h"

namespace Platform::Games::ML_JEVO {
namespace {

// One name serves two shapes of call: three separate strings, or a single JSON text that holds the
// same fields.
const auto sessionInfo = Reflect<SocketIOManager, Live::RoomSession>("Platform.Games.ML_JEVO", "SocketIOManager")
                             .Method("ReceiveAuthToken", &SocketIOManager::ReceiveLaunch)
                             .Method("ReceiveAuthToken", &SocketIOManager::ReceiveLaunchText);

/// The failure of an init whose fields are missing, which its own line has told.
constexpr std::string_view missingFields = "missing fields";

SessionOptions DiceRoomSession() {
    SessionOptions options = Live::StandardSession();
    // A failed connect shows no popup by itself: OnLinkLost passes over it, and the player is told
    // by WatchConnection after its own, longer limit.
    options.connectTimeout = 5;
    // The room's own watch tells of an init that does not come.
    options.initTimeout = 0;
    options.heartbeat.warnAtMiss = 2;
    options.heartbeat.lostAtMiss = 15;
    options.heartbeat.steadyAtPong = true;
    options.background.source = FocusSource::HostMessage;
    // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while away
    // starts the minute over.
    options.background.toldAtEveryCheck = true;
    options.background.repeatedLossRestarts = true;
    options.log.connected = "[SOCKET] Connected";
    options.log.disconnected = "[SOCKET] Disconnected";
    options.log.gaveUp = "[PING-PONG] Connection lost - max pongs missed";
    options.log.init = "[RESPONSE] game:init {0}";
    options.log.backgroundTimeout = "[SOCKET] Background timeout";
    options.log.backgroundTimeoutLevel = Log::Level::Error;
    options.log.balanceSync = "[SOCKET] balance:sync {0}";
    options.log.closing = "";
    // An init that cannot be used is told in the room's own words alone.
    options.log.initFailed = "";
    // The room hears no notices, no sign-in elsewhere but its own "force-disconnect", and no jackpots.
    options.logsNotices = false;
    options.hearsAnotherDevice = false;
    options.hearsJackpotSync = false;
    // The link's own comings and goings are told only while the debug lines are shown.
    options.log.debugLines = {&SessionLog::connected, &SessionLog::disconnected, &SessionLog::gaveUp, &SessionLog::init,
                              &SessionLog::backgroundTimeout};
    return options;
}

/// A betting or limit refusal is a short message; anything else stops the game.
bool IsBettingMessage(const std::string& message) {
    // The choice rests on the server's wording. "Bet limit reached" holds "limit" and gives the
    // short message; "Session expired" holds none of these and gives the popup that exits. A
    // refusal worded in a new way needs its words added here, or it ends the game for the player.
    return std::ranges::any_of(std::array{"Limit", "limit", "Insufficient", "insufficient", "not active", "locked",
                                          "not found", "Invalid bet", "Betting"},
                               [&](const char* word) { return Contains(message, word); });
}

// Plain text and broken JSON come back as they are. From an object, "message" wins over "error",
// and a value that is not a string is given as its JSON text. So {"error":"Room closed"} gives
// Room closed, and {} gives an empty string, for which OnErrorEvent has a general message.
std::string ErrorMessageOf(const std::string& text) {
    if (!TrimStart(text).starts_with('{')) return text;
    const Result<Json> object = Json::Parse(text);
    if (!object || !object->IsObject()) return text;
    const Json& message = (*object)["message"];
    const Json& chosen = message.IsNull() ? (*object)["error"] : message;
    if (chosen.IsNull()) return "";
    return chosen.IsString() ? chosen.AsString() : chosen.Dump();
}

} // namespace

SocketIOManager::SocketIOManager(Room& parts) : RoomSession(DiceRoomSession()), room(parts) {
    // Requests without a link are dropped without a word: no answer comes. Each request and its answer are told only
    // while the debug lines are shown (`Ask`).
    logsUnsentRequests = false;
    sentLine = "";
    answerLine = "";
    // The hand-off tells the namespace it chose, and not again as the link opens.
    logsNameSpace = false;
    // The listeners stand before any launch can open a link, so no early event is missed.
    HearLink();
    HearRoom();
    HearRounds();
}

void SocketIOManager::HearLink() {
    OnInit<SicBoRoot>(this, [this](const SicBoRoot& init) { ApplyInit(init); });
    onInitFailed.Add(this, [this](const std::string& reason) {
        // Left running, the init watch would later add its time-out popup to this failure.
        connectionWatch.Stop();
        // An init without its fields has been told already.
        if (reason != missingFields) Log::Error("[RESPONSE] game:init parse error: {}", reason);
        ShowStartFailure("Failed to initialize game session.");
    });
    // A connect ends both the connect watch and a forced exit still pending from an earlier
    // disconnect. The init watch starts only while no init has been accepted.
    onConnected.Add(this, [this] {
        connectionWatch.Stop();
        disconnectTimer.Cancel();
        if (!IsInitialized()) RestartRoutine(connectionWatch, WatchInit());
    });
    onUnsteady.Add(this, [this] { room.uiManager->ShowReconnectPopup(); });
    onSteady.Add(this, [this] { room.uiManager->CloseReconnectPopup(); });
    onLost.Add(this, [this](LinkLoss loss) { OnLinkLost(loss); });
    onBalanceSync.Add(this, [this](double balance) {
        // A balance may come before the init, so the record is made here when it is missing; a
        // later init replaces it whole.
        if (!PlayerData) PlayerData.emplace();
        PlayerData->balance = balance;
        room.uiManager->UpdateBalance(balance);
    });
    TextEvent("force-disconnect").Add(this, [this] { OnForceDisconnect(); });
    TextEvent("error").Add(this, [this](const std::string& text) { OnErrorEvent(text); });
}

// Listens for one event, reads its text into Record and hands that to the round loop. The event
// name and the handler are captured by value, because the listener outlives this call.
template <class Record, class Handler> void SocketIOManager::Forward(const std::string& event, Handler handler) {
    TextEvent(event).Add(this, [this, event, handler](const std::string& text) {
        if (isBeingDestroyed) return;
        if (showDebugLogs) Log::Info("[RESPONSE] {} {}", event, text);
        // An unreadable message and an exception thrown by the round loop end in the same catch:
        // the event is logged and dropped, and the listener goes on with the next one. Both are
        // logged as a parse error, so that line can also point to a failure inside the handler.
        try {
            const Result<Record> message = ReadMessage<Record>(text);
            if (!message) throw std::runtime_error(message.Error());
            handler(*room.gameManager, *message);
        } catch (const std::exception& failure) {
            Log::Error("[RESPONSE] {} parse error: {}", event, failure.what());
        }
    });
}

void SocketIOManager::HearRoom() {
    TextEvent("room:joined").Add(this, [this](const std::string& text) {
        if (isBeingDestroyed) return;
        if (showDebugLogs) Log::Info("[RESPONSE] room:joined {}", text);
        const Result<RoomPayload> payload = ReadMessage<RoomPayload>(text);
        if (!payload) return Log::Error("[RESPONSE] room:joined parse error: {}", payload.Error());
        // A message without an id keeps the room known so far, though the payload below is
        // replaced whole.
        if (!payload->roomId.empty()) CurrentRoomId = payload->roomId;
        CurrentRoomPayload = *payload;
        // False marks an event that the server pushed; OnJoinAnswer passes true for the answer to
        // the player's own request.
        room.gameManager->OnRoomJoinedWithData(*payload, false);
    });
    TextEvent("room:left").Add(this, [this](const std::string& text) {
        if (isBeingDestroyed) return;
        if (showDebugLogs) Log::Info("[RESPONSE] room:left {}", text);
        const Result<RoomPayload> payload = ReadMessage<RoomPayload>(text);
        if (!payload) return Log::Error("[RESPONSE] room:left parse error: {}", payload.Error());
        // The count is passed over only when both ids are known and differ. With "7" here, a
        // message for "" or "7" updates the count and one for "8" does not.
        if (payload->roomId.empty() || CurrentRoomId.empty() || payload->roomId == CurrentRoomId) {
            room.uiManager->UpdatePlayerCountInLevel(payload->playerCount);
        } else if (showDebugLogs) {
            Log::Info("[RESPONSE] room:left ignored — different room ({} vs {})", payload->roomId, CurrentRoomId);
        }
    });
    Forward<LobbyCountData>("game:lobby_count", [](GameManager& game, const auto& data) { game.OnLobbyCount(data); });
    Forward<CashoutData>("game:leaderboard_update",
                         [](GameManager& game, const auto& data) { game.OnLeaderboardUpdate(data); });
}

void SocketIOManager::HearRounds() {
    Forward<RoundStartData>("game:round_start", [](GameManager& game, const auto& data) { game.OnRoundStart(data); });
    Forward<TimerData>("game:betting_timer", [](GameManager& game, const auto& data) { game.OnBettingTimer(data); });
    Forward<BonusData>("game:bonus", [](GameManager& game, const auto& data) { game.OnBonus(data); });
    Forward<DiceResultData>("game:dice_result", [](GameManager& game, const auto& data) { game.OnDiceResult(data); });
    Forward<BetPlacedData>("game:bet_placed", [](GameManager& game, const auto& data) { game.OnBetPlaced(data); });
    Forward<CashoutData>("game:cashout", [](GameManager& game, const auto& data) { game.OnCashout(data); });
    Forward<RoundEndPayload>("game:round_end", [](GameManager& game, const auto& data) { game.OnRoundEnd(data); });
    Forward<CashoutTimerData>("game:cashout_timer",
                              [](GameManager& game, const auto& data) { game.OnCashoutTimer(data); });
}

void SocketIOManager::OnApplicationFocus(bool focused) {
    // The base goes first, so that the check below sees the link as its handling left it.
    RoomSession::OnApplicationFocus(focused);
    // Results that came while the window was away may have left gaps in the strip.
    if (focused && IsConnected() && !isBeingDestroyed) room.gameManager->ReconcileResultsOnFocusGain();
}

// The hand-off

void SocketIOManager::ReceiveLaunch(std::string url, std::string token, std::string requestedNameSpace) {
    if (isBeingDestroyed) return;
    // Both flags are cleared before the watch starts. A hasStopped left from an earlier session
    // would end WatchConnection at once, and either flag would keep OnLinkLost silent.
    hasStopped = false;
    hasForceDisconnected = false;
    ReceiveAuthToken(std::move(url), std::move(token), std::move(requestedNameSpace));
    RestartRoutine(connectionWatch, WatchConnection());
}

void SocketIOManager::ReceiveLaunchText(std::string jsonData) {
    if (isBeingDestroyed) return;
    const Result<AuthTokenData> data = ReadMessage<AuthTokenData>(jsonData);
    if (!data) {
        Log::Error("[AUTH] Parse error: {}", data.Error());
        return ShowStartFailure("Authentication data format error");
    }
    // An empty cookie falls back on the token in the settings; the launch fails only when that is
    // empty too.
    const std::string token = data->cookie.empty() ? Settings::Root()["games"]["testToken"].AsString() : data->cookie;
    if (token.empty()) {
        Log::Error("[AUTH] Empty token received");
        return ShowStartFailure("Invalid authentication data");
    }
    ReceiveLaunch(data->socketURL, token, data->nameSpace);
}

void SocketIOManager::ShowStartFailure(const std::string& message) {
    room.uiManager->ShowErrorPopup(message, "Error", IsInitialized() ? ErrorButton::Close : ErrorButton::CloseAndLeave);
}

Routine SocketIOManager::WatchConnection() {
    // A stop or an exit also meets the condition, so the popup comes only when the time runs out
    // with the session still wanted.
    if (co_await WaitUntil([this] { return IsConnected() || hasStopped || isExiting; }, ConnectionTimeout)) co_return;
    Log::Error("[SOCKET] Connection timeout");
    room.uiManager->ShowErrorPopup("Connection failed. Please check your network.", "Error", ErrorButton::Exit);
}

// Its 10 s count from the open link, not from the launch. A connect after 14 s followed by silence
// is therefore told at about 24 s.
Routine SocketIOManager::WatchInit() {
    if (co_await WaitUntil([this] { return IsInitialized() || hasStopped || isExiting; }, InitDataTimeout)) co_return;
    Log::Error("[SOCKET] Init data timeout");
    room.uiManager->ShowErrorPopup("Failed to receive game data. Please refresh.", "Error", ErrorButton::Exit);
}

void SocketIOManager::ApplyInit(const SicBoRoot& init) {
    // Stopped before the fields are checked, so that an unusable init is not reported a second
    // time as a missing one.
    connectionWatch.Stop();
    if (!init.gameData || !init.player) {
        Log::Error("[RESPONSE] game:init missing fields — gameData:{} player:{}", init.gameData ? "True" : "False",
                   init.player ? "True" : "False");
        // Thrown, so that the game is not entered.
        throw std::runtime_error(std::string(missingFields));
    }
    // Both records are stored before the round loop is told, so that it can read them from here.
    InitialData = init.gameData;
    PlayerData = init.player;
    room.uiManager->HideLoadingScreen();
    room.gameManager->OnInitDataReceived();
}

// Losing the link

void SocketIOManager::OnLinkLost(LinkLoss loss) {
    // A loss after a stop or a forced disconnect is expected, and those show popups of their own.
    if (hasForceDisconnected || hasStopped) return;
    switch (loss) {
    case LinkLoss::ConnectFailed:
        // The connection watchdog tells of it.
        return;
    case LinkLoss::Disconnected:
    case LinkLoss::SessionExpired:
        room.uiManager->ShowDisconnectPopup();
        // A pending timer is kept, so repeated losses do not put off the exit: with losses at 0 s
        // and 40 s and no connect between them, it still comes at 60 s.
        if (disconnectTimer.IsPending()) return;
        disconnectTimer = After(this, disconnectDelay, [this] {
            if (IsConnected() || hasStopped || isExiting) return;
            Log::Error("[SOCKET] Disconnect timeout - forcing exit");
            room.uiManager->ShowErrorPopup("You have been disconnected. Please refresh.", "Error", ErrorButton::Exit);
        });
        return;
    case LinkLoss::MissedPongs:
    case LinkLoss::Background:
    case LinkLoss::NoAnswer:
        // The reconnect popup gives way first, so that the two do not stand together. No exit
        // timer is started for these losses.
        room.uiManager->CloseReconnectPopup();
        room.uiManager->ShowDisconnectPopup();
        return;
    // OnForceDisconnect and the failed init handler show their own popups for these.
    case LinkLoss::ClosedByServer:
    case LinkLoss::BadInit: return;
    }
}

void SocketIOManager::OnForceDisconnect() {
    if (showDebugLogs) Log::Warning("[SOCKET] Force disconnect received");
    // Set before the link is given up, so that OnLinkLost ignores whatever is reported from here
    // on.
    hasForceDisconnected = true;
    StopWatchdogs();
    // Stops the pings; no later disconnect is heard. The link is left for the server to close.
    LoseLink(LinkLoss::ClosedByServer);
    room.uiManager->ShowAnotherDevicePopup();
}

void SocketIOManager::OnErrorEvent(const std::string& text) {
    if (showDebugLogs) Log::Info("[RESPONSE] error: {}", text);
    const std::string message = ErrorMessageOf(text);
    if (message.empty()) {
        room.uiManager->ShowErrorPopup("An error occurred. Please refresh.", "Error", ErrorButton::Exit);
    } else if (IsBettingMessage(message)) {
        room.uiManager->ShowInGamePopup(message);
    } else {
        room.uiManager->ShowErrorPopup(message, "Error", ErrorButton::Exit);
    }
}

void SocketIOManager::StopWatchdogs() {
    connectionWatch.Stop();
    disconnectTimer.Cancel();
    homeAckTimer.Cancel();
    isPendingHome = false;
}

void SocketIOManager::Stop() {
    // Set before the link closes, so that the loss this may report shows no disconnect popup.
    hasStopped = true;
    StopWatchdogs();
    CloseLink();
}

// Requests

bool SocketIOManager::Ask(const std::string& type, const Json& payload, Owner owner,
                          std::function<void(const std::string&)> handler) {
    // Checked before the log line, so that a dropped request is not told as sent. On false the
    // handler never runs, and a caller that waits for an answer must deal with that itself.
    if (!CanEmit()) return false;
    if (showDebugLogs) Log::Info("[EMIT] {} {}", type, RequestText(type, payload));
    return AskText(type, payload, std::move(owner),
                   [this, type, handler = std::move(handler)](const std::string& text) {
                       if (showDebugLogs) Log::Info("[ACK] {} {}", type, text);
                       handler(text);
                   });
}

void SocketIOManager::JoinLevel(const std::string& level) {
    Ask("JOIN_LEVEL", Json(JoinLevelPayload{level}), this, [this](const std::string& text) { OnJoinAnswer(text); });
}

void SocketIOManager::OnJoinAnswer(const std::string& text) {
    const Result<SicBoRoot> answer = ReadMessage<SicBoRoot>(text);
    if (!answer) {
        Log::Error("[ACK] JOIN_LEVEL parse error: {}", answer.Error());
        room.uiManager->HideLoadingScreen();
        return room.uiManager->ShowErrorPopup("Failed to join room. Please refresh.", "Error", ErrorButton::Exit);
    }
    if (answer->success && answer->payload) return room.gameManager->OnRoomJoinedWithData(*answer->payload, true);
    // The server's message is used only for a refusal. A success without a payload also lands here
    // and reads "Unknown error".
    const std::string reason = !answer->success && answer->payload && !answer->payload->message.empty()
                                   ? answer->payload->message
                                   : "Unknown error";
    Log::Warning("[ACK] JOIN_LEVEL failed: {}", reason);
    room.uiManager->HideLoadingScreen();
    room.uiManager->ShowErrorPopup("Failed to join room: " + reason, "Error", ErrorButton::Exit);
}

void SocketIOManager::PlaceBet(const std::string& betType, const std::string& betOption, int chipIndex) {
    // The record takes the chip index first, unlike the parameters. The chip is sent as its index,
    // not its value.
    AskBetAction("PLACE_BET", Json(PlaceBetPayload{chipIndex, betType, betOption}));
}

void SocketIOManager::AskBetAction(const std::string& type, const Json& payload) {
    Ask(type, payload, this, [this, type](const std::string& text) {
        const Result<BetAckResponse> answer = ReadMessage<BetAckResponse>(text);
        if (!answer) Log::Error("[ACK] {} parse error: {}", type, answer.Error());
        // An unreadable answer is passed on as an empty optional, so the round loop hears of each
        // answer that arrives.
        room.gameManager->OnBetActionResponse(answer ? std::optional(*answer) : std::nullopt);
    });
}

bool SocketIOManager::RequestHistory(int page) {
    const bool sent = Ask("BET_HISTORY", Json(HistoryRequestPayload{page}), this, [this](const std::string& text) {
        const Result<HistoryResponse> answer = ReadMessage<HistoryResponse>(text);
        if (!answer) Log::Error("[ACK] BET_HISTORY parse error: {}", answer.Error());
        // A page counts only when all its parts are present; anything less takes the failure path.
        if (answer && answer->success && answer->payload && answer->payload->history && answer->payload->meta)
            return room.gameManager->OnHistoryReceived(*answer->payload->history, *answer->payload->meta);
        if (showDebugLogs) Log::Warning("[ACK] BET_HISTORY: invalid response or empty payload");
        // The panel waits for no page that will not come.
        room.gameManager->OnHistoryFailed();
    });
    // On false, neither OnHistoryReceived nor OnHistoryFailed will be called for this request.
    return sent;
}

void SocketIOManager::ReturnHome() {
    // Each new request for home starts with its full number of tries.
    homeRetryCount = 0;
    HomeAttempt();
}

void SocketIOManager::HomeAttempt() {
    isPendingHome = true;
    homeAckTimer.Cancel();
    // The timer is set before the request goes out, so that the answer finds it to cancel. It also
    // covers a request dropped for want of a link: no answer comes, and the time-out leads to the
    // next try.
    homeAckTimer = After(this, HomeAckTimeout, [this] {
        if (!isPendingHome || hasStopped || isExiting) return;
        isPendingHome = false;
        Log::Warning("[SOCKET] HOME acknowledgement timeout after {}s", HomeAckTimeout);
        HomeFailed();
    });
    Ask("HOME", Json::Object(), this, [this](const std::string& text) { OnHomeAnswer(text); });
}

void SocketIOManager::OnHomeAnswer(const std::string& text) {
    // The flag and the timer are cleared before the answer is read, so that the time-out cannot
    // count the same try as failed again.
    isPendingHome = false;
    homeAckTimer.Cancel();
    const Result<SicBoRoot> answer = ReadMessage<SicBoRoot>(text);
    if (!answer) {
        Log::Warning("[ACK] HOME parse error: {}", answer.Error());
        return HomeFailed();
    }
    if (!answer->success || !answer->payload) {
        Log::Warning("[ACK] HOME failed: {}",
                     answer->payload && !answer->payload->message.empty() ? answer->payload->message : "Unknown error");
        // A refusal or an unreadable answer uses up a try just as silence does, but the next one
        // starts at once.
        return HomeFailed();
    }
    const RoomPayload& payload = *answer->payload;
    homeRetryCount = 0;
    if (!payload.roomId.empty()) CurrentRoomId = payload.roomId;
    // Without a balance the one shown stays.
    if (payload.balance && *payload.balance >= 0) {
        // The record is built anew, so the name is carried over from the old one. Zero is a valid
        // balance; a negative one is treated as absent.
        PlayerData = Player{*payload.balance, PlayerData ? PlayerData->username : ""};
        SetServerBalance(*payload.balance);
        room.uiManager->UpdateBalance(*payload.balance);
    }
    if (payload.lobby) room.gameManager->OnLobbyCount(LobbyCountData{*payload.lobby, 0});
    room.uiManager->UpdateTotalPlayerCount(payload.playerCount);
    // Comes last, when the balance and the counts are already up to date.
    room.gameManager->OnLeaveAcknowledged();
}

void SocketIOManager::HomeFailed() {
    if (isBeingDestroyed || isExiting || hasStopped) return;
    ++homeRetryCount;
    // With MaxHomeRetries at 2, the first and second failures try again and the third gives up. If
    // no try is answered, that is 3 × 0.75 s, about 2.25 s after ReturnHome.
    if (homeRetryCount <= MaxHomeRetries) {
        Log::Warning("[SOCKET] Retrying HOME request ({}/{})...", homeRetryCount, MaxHomeRetries);
        return HomeAttempt();
    }
    Log::Error("[SOCKET] HOME request failed after maximum retries");
    // Stopping first closes the link quietly, so that this popup is the one the player sees.
    Stop();
    room.uiManager->ShowErrorPopup("Failed to switch room. Please refresh the game.", "Error", ErrorButton::Exit);
}

} // namespace Platform::Games::ML_JEVO
