#include "SocketIOManager.h"
#include "BetManager.h"
#include "ChipSelector.h"
#include "GameManager.h"
#include "HistoryController.h"
#include "Hud.h"
#include "InGamePopupManager.h"
#include "Settlement.h"
#include "kit/popups/UnreadRound.h"

namespace Platform::Games::ML_PIRO {

static SessionOptions WheelSession() {
    SessionOptions options = Live::StandardSession();
    options.keys = JsonKeys::AnyCase;
    options.heartbeat.lostAtMiss = 20;
    // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while away
    // starts the minute over.
    options.background.toldAtEveryCheck = true;
    // The session hears of focus only from the interface, which hands on each report by its own value.
    options.background.source = FocusSource::HostMessage;
    options.background.repeatedLossRestarts = true;
    // The game is entered before the init is applied, and the blocker comes down with it.
    options.entering = Entering::ByGame;
    // Neither the connect, the init nor the way out is told; of the notices, a state of true and any internal error.
    options.log.connected = options.log.init = options.log.closing = options.log.alert = "";
    options.log.socketStateTrue = "my state is {0}";
    return options;
}

static Json LevelAndPage(const std::string& level, int page = 0) { return {{"level", level}, {"page", page}}; }

SocketIOManager::SocketIOManager(Table& parts) : RoomSession(WheelSession()), table(parts) {
    // Of the broadcasts only a cancelled bet is told.
    logsBroadcasts = false;
    // The hand-off tells the namespace it chose, and not again as the link opens.
    logsNameSpace = false;
    // Only a message with the game's data and the player's is an init; another is refused, and the wait for one goes
    // on.
    OnInit<Json>(this, [this](const Json& message) {
        if (!message["gameData"].IsObject() || !message["player"].IsObject()) {
            Log::Error("game:init without gameData or player refused: {}", MaskSecrets(message.Dump()));
            throw InitRefused("no gameData or player");
        }
        ManageInitData(ReadMessage<InitData>(message));
    });
    onBalanceSync.Add(this, [this](double balance) {
        playerdata.balance = balance;
        table.hud->UpdateBalance(balance);
    });
    OnBroadcast<Bet>("game:bet_placed", this, [this](const Bet& bet) {
        if (!bet.betOption.empty() && bet.username != playerdata.username)
            table.settlement->SpawnOtherPlayerBetChip(bet);
    });
    TextEvent("game:bet_cancel").Add(this, [](const std::string& text) {
        Log::Info("[BROADCAST] game:bet_cancel : {}", text);
    });
    OnBroadcast<Root>("game:lobby_count", this, [this](const Root& message) {
        table.hud->OnLobbyCount(message.payload ? message.payload->count : message.playerCount);
    });
    OnBroadcast<Root>("game:leaderboard_update", this,
                      [this](const Root& message) { table.gameManager->OnLeaderboardUpdate(message.leaderboards); });
    HearRounds();
}

void SocketIOManager::HearRounds() {
    OnBroadcast<Root>("game:round_start", this, [this](const Root& message) {
        startedRoundId = message.roundId;
        table.gameManager->OnRoundEnd(message.roundId);
        table.gameManager->OnRoundStart(message.roundId);
        table.hud->OnLobbyCount(message.playerCount);
    });
    OnBroadcast<Root>("game:betting_timer", this,
                      [this](const Root& tick) { table.gameManager->OnTimerTick(tick.timeRemaining); });
    OnBroadcast<Root>("game:cashout_timer", this, [this](const Root& tick) {
        table.gameManager->SetPhase(GamePhase::Waiting);
        table.gameManager->OnTimerTick(tick.timeRemaining);
    });
    // Even one that cannot be read closes the board.
    TextEvent("game:bonus").Add(this, [this](const std::string& text) {
        const Result<Bonus> bonus = ParseRecord<Bonus>(text);
        table.gameManager->OnBonus(bonus ? std::optional(*bonus) : std::nullopt);
    });
    OnBroadcast<StatEntry>("game:card_result", this,
                           [this](const StatEntry& card) { table.gameManager->OnCardResult(card); });
    OnBroadcast<Root>("game:cashout", this, [this](const Root& message) { OnCashout(message); });
    TextEvent("game:round_end").Add(this, [this] { table.gameManager->OnRoundEnd(startedRoundId); });
}

void SocketIOManager::ManageInitData(const InitData& init) {
    ReportEntered();
    initialData = init.gameData;
    playerdata = init.player;
    table.LoadingScreen_Object->SetActive(true);
    table.gameManager->OnInitData(initialData, playerdata);
    table.gameManager->SelectLevel("casual");
}

void SocketIOManager::OnCashout(const Root& message) {
    const std::vector<Payout> payouts = message.payouts.value_or(std::vector<Payout>{});
    const auto own = std::ranges::find(payouts, playerdata.username, &Payout::username);
    if (own != payouts.end()) playerdata.balance = own->balance.value_or(playerdata.balance);
    table.gameManager->OnCashout(own != payouts.end() ? own->win : 0, message);
}

void SocketIOManager::SendRoomSelection(const std::string& level) {
    Ask<Root>("JOIN_LEVEL", LevelAndPage(level), this, [this](const Root& answer) { OnRoomEnter(answer); });
}

void SocketIOManager::OnRoomEnter(const Root& answer) {
    table.LoadingScreen_Object->SetActive(false);
    table.inGamePopupManager->isHome = false;
    if (!answer.success || !answer.payload) {
        table.inGamePopupManager->AbandonSwitch();
        if (answer.payload && !answer.payload->message.empty()) table.hud->ShowPopupMessage(answer.payload->message);
        return;
    }
    const Payload& room = *answer.payload;
    table.inGamePopupManager->ShowLevel(room.level);
    table.chipSelector->SetLevel(room.level, initialData.bets.Of(room.level));
    table.gameManager->OnRoomEnter(room);
}

Json SocketIOManager::AtLevel() const { return LevelAndPage(table.betManager->currentLevel); }

void SocketIOManager::AskBet(const std::string& type, const std::string& action, const Json& payload,
                             std::function<void(const Payload&)> accepted) {
    AskText(type, payload, this, [this, type, action, accepted](const std::string& text) {
        const Result<Root> read = ParseRecord<Root>(text);
        if (!read) Log::Error("[ACK] {} parse error: {}", type, read.Error());
        const Root answer = read ? *read : Root{};
        if (answer.success && answer.payload) {
            playerdata.balance = answer.payload->balance;
            return accepted(*answer.payload);
        }
        // The server may have taken it all the same: the balance shows again with the next one that it gives.
        if (!read) table.hud->ClearBalance();
        table.hud->ShowPopupMessage(read ? (answer.payload ? answer.payload->message : "")
                                         : std::string(unreadRoundText));
        Log::Warning("{} failed: {}", action, answer.betPayload.message);
    });
}

void SocketIOManager::BetPlaced(int amountIndex, const std::string& betType, const std::string& betOption) {
    const Json bet{{"betType", betType},
                   {"betOption", betOption},
                   {"amountIndex", amountIndex},
                   {"level", table.betManager->currentLevel}};
    AskBet("PLACE_BET", "PlaceBet", bet, [this](const Payload& answer) { table.betManager->OnBetPlaced(answer); });
}

void SocketIOManager::SendUndo() {
    AskBet("UNDO_BET", "Undo", AtLevel(), [this](const Payload& answer) { table.betManager->OnUndoDone(answer); });
}

void SocketIOManager::SendRepeat() {
    AskBet("REPEAT_BET", "Repeat", AtLevel(),
           [this](const Payload& answer) { table.betManager->OnRepeatDone(answer); });
}

void SocketIOManager::SendCancle() {
    AskBet("CANCEL_BET", "Cancel", AtLevel(),
           [this](const Payload& answer) { table.betManager->OnCancelDone(answer.balance); });
}

void SocketIOManager::SendDouble() {
    AskBet("DOUBLE_BET", "Double", AtLevel(),
           [this](const Payload& answer) { table.betManager->OnDoubleDone(answer); });
}

void SocketIOManager::SendHome() {
    AskText("HOME", LevelAndPage(""), this, [this](const std::string&) {
        table.betManager->OnHome();
        table.inGamePopupManager->isHome = true;
    });
}

void SocketIOManager::SendHistory(int page) {
    AskText("BET_HISTORY", LevelAndPage("", page), this, [this](const std::string& text) {
        const Result<HistoryRoot> answer = ParseRecord<HistoryRoot>(text);
        if (!answer) Log::Error("History parse error: {}", answer.Error());
        else if (answer->success && answer->payload) table.historyController->OnDataReceived(*answer->payload);
        else Log::Warning("History request failed: {}", text);
    });
}

} // namespace Platform::Games::ML_PIRO
