/*
 * Carries the table's requests to the server and turns the answers into events, keeping the
 * configuration and the player's balance on the way. Joining, leaving and history go through
 * SendBehind, which sends from behind a loading page; bet actions go through SendBetAction, with
 * no page. An init has to be read whole before it replaces any stored data. The loading page also
 * follows the state of the link, through handlers set in the constructor.
 */
#include "kit/andar_bahar/SocketIOManager.h"

namespace Kit::AndarBahar {
namespace {

// Starts from the standard live session and changes just what this table does differently.
SessionOptions TableSession() {
    SessionOptions options = Live::StandardSession();
    options.background.source = FocusSource::HostMessage;
    // Each loss of focus stamps its time anew, and each stay away runs a check of its own that tells of the time-out.
    options.background.repeatedLossRestarts = true;
    options.background.toldAtEveryCheck = true;
    options.logsNotices = false;
    // An init that cannot be used is told in the table's own words alone.
    options.log.initFailed = "";
    return options;
}

void LogRequest(std::string_view type, std::string_view text) { Log::Info("[EMIT] request : {} => {}", type, text); }

} // namespace

SocketIOManager::SocketIOManager(LoadingScreenManager& loading, const SessionHabits& habits)
    : RoomSession(TableSession()), loadingScreenManager(loading), logsLevel(habits.logsLevel) {
    textHandOffClosesLink = habits.textHandOffClosesLink;
    // Both failures are logged here and then thrown on, so the session learns that the init was
    // not taken.
    OnInit<std::string>(this, [this](const std::string& text) {
        if (IsNoRecord(text)) {
            Log::Error("[BROADCAST] game:init : null payload received.");
            throw std::runtime_error("no init");
        }
        try {
            TakeInit(text);
        } catch (const std::exception& failure) {
            Log::Error("[BROADCAST] game:init parse error: {}", failure.what());
            throw;
        }
    });
    onInitFailed.Add(this, [this](const std::string&) {
        // A bad init costs the link only while the session is not initialized; after that the
        // table goes on with the data it has.
        if (!IsInitialized()) LoseLink(LinkLoss::BadInit);
    });
    onBalanceSync.Add(this, [this](double balance) { playerdata.balance = balance; });
    OnGameExited.Add(this, [] { Log::Info("[CONNECT] Socket closed."); });
    TextEvent("socketState").Add(this, [](const std::string& state) {
        // Other states are passed over without a log line.
        if (state == "true") Log::Info("[BROADCAST] socketState : {}", state);
    });
    TextEvent("internalError").Add(this, [](const std::string& text) {
        Log::Info("[BROADCAST] internalError : {}", text);
    });

    // These handlers are registered with the loading screen as their owner, since it is the object
    // they use. An unsteady link brings up the page, a latency report hides it, and a lost link
    // forces it away.
    if (habits.coversOpening) onOpening.Add(&loading, [&loading] { loading.ShowLoading(LoadingType::InitWaiting); });
    onUnsteady.Add(&loading, [&loading] { loading.ShowLoading(LoadingType::Connecting); });
    onLatency.Add(&loading, [&loading] { loading.HideLoading(); });
    onLost.Add(&loading, [&loading] { loading.ForceHideLoading(); });
}

// Everything that can be found wrong with the message is checked before the first assignment, so a
// rejected init leaves the earlier configuration and player untouched.
void SocketIOManager::TakeInit(const std::string& text) {
    const Result<Json> message = Json::Parse(text);
    if (!message) throw std::runtime_error(message.Error());
    const auto init = ReadMessage<InitData>(*message);
    Expect(init.gameData && init.player, "game data and a player");
    initialData = *init.gameData;
    playerdata = *init.player;
    onInitialData.Raise();
    // The page goes away last, after the listeners have had the new data, so the table is not
    // uncovered half filled.
    loadingScreenManager->HideLoading();
}

void SocketIOManager::SendRoomSelection(const std::string& level) {
    Payload payload = Payload::Blank();
    // The level travels with the request and is also what SendBehind writes into the answer.
    payload.level = level;
    SendBehind(LoadingType::JoiningTable, "JOIN_LEVEL", payload, OnRoomEnter);
}

void SocketIOManager::SendHome() { SendBehind(LoadingType::LeavingTable, "HOME", Payload::Blank(), OnHome); }

void SocketIOManager::SendHistory(int page) {
    Payload payload = Payload::Blank();
    payload.page = page;
    SendBehind(LoadingType::LoadingHistory, "BET_HISTORY", payload, OnHistory);
}

// The request is sent from the callback given to ShowLoading, not by this call itself. Type and
// payload are therefore captured by value, while the answered event is a member and is held by
// reference.
void SocketIOManager::SendBehind(LoadingType page, const std::string& type, const Payload& payload,
                                 Event<Root>& answered) {
    // Requests without a level are logged whole, whatever logsLevel says.
    LogRequest(type, logsLevel && !payload.level.empty() ? payload.level : RequestText(type, payload));
    loadingScreenManager->ShowLoading(page, [this, type, payload, &answered] {
        // A join's answer is for the level that it asked for, whichever level was tapped since.
        Ask<Root>(type, payload, this, [&answered, level = payload.level](Root answer) {
            if (!level.empty()) answer.payload.level = level;
            answered.Raise(answer);
        });
    });
}

void SocketIOManager::BetPlaced(const BetPayload& bet) {
    LogRequest("PLACE_BET", RequestText("PLACE_BET", bet));
    SendBetAction("PLACE_BET", bet, OnBetAcknowledged);
}

// An undo goes out under two names with the same text: as a plain "Undo Send" event if the socket
// is open, and then as the UNDO_BET request, whose answer is the one handled here.
void SocketIOManager::SendUndo() {
    const std::string text = RequestText("UNDO_BET", Payload::Blank());
    if (GameSocket().IsOpen()) {
        GameSocket().Emit("Undo Send", text);
        Log::Info("[EMIT] Undo Send : {}", text);
    }
    SendBetAction("UNDO_BET", Payload::Blank(), OnUndo);
}

// Every answer ends in exactly one of three events: unread, refused with the server's message, or
// accepted with the payload.
void SocketIOManager::SendBetAction(const std::string& type, const Json& payload, Event<Payload>& accepted) {
    AskText(type, payload, this, [this, type, &accepted](const std::string& text) {
        const Result<Root> read = ParseRecord<Root>(text);
        if (!read) {
            Log::Error("[ACK] {} parse error: {}", type, read.Error());
            return onBetUnread.Raise();
        }
        const Root& answer = *read;
        // A refusal returns before the balance is touched.
        if (!answer.success) return onBetRefused.Raise(answer.payload.message);
        // An accepted answer may come without a balance, and then the known one stays.
        playerdata.balance = answer.payload.balance.value_or(playerdata.balance);
        accepted.Raise(answer.payload);
    });
}

void SocketIOManager::ReactNativeCallOnFailedToConnect() {
    // Input is blocked as well as covered, so no tap reaches the table while the page is up.
    SetRaycastBlocker(true);
    loadingScreenManager->ShowLoading(LoadingType::InitWaiting);
}

} // namespace Kit::AndarBahar
