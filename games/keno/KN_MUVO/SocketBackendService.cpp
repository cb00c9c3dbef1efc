#include "SocketBackendService.h"

namespace Platform::Games::KN_MUVO {

namespace {

/// An answer that reads as nothing at all, which is no failure to read it.
bool IsNullAnswer(std::string_view text) {
    const Result<Json> message = Json::Parse(text);
    return message && message->IsNull();
}

} // namespace

SessionOptions SocketBackendService::Options() {
    // The game's own popup tells of an init that does not come.
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    // An empty one is the game's own "playground", whatever namespace an earlier hand-off joined.
    return {.emptyNameSpaceTakesDefault = true,
            .trimsNameSpace = false,
            .connectTimeout = 5,
            .initTimeout = 0,
            .initMark = InitMark::Event,
            .entering = Entering::ByGame,
            .exitUser = ExitUser::OrdinaryMessage,
            .errors = SocketErrors::Report,
            .reportsExpiredError = true,
            .logsNotices = false,
            .heartbeat = {.lostAtMiss = 15, .steadyAtPong = true},
            // The session hears of focus from the screen manager alone. Each stay away runs a check of its own, which
            // tells of the time-out again.
            .background = {.source = FocusSource::HostMessage, .clock = TimeBase::Real, .toldAtEveryCheck = true},
            .log = {.connected = "",
                    .disconnected = "[Socket] Disconnected",
                    .disconnectedLevel = Log::Level::Info,
                    .error = "[Socket] Error: {0}",
                    .missedPong = "[Socket] Pong missed #{0}/{1}",
                    .gaveUp = "[Socket] Connection timeout - {0} pongs missed",
                    // The misses warn; the one that gives the link up is a plain line.
                    .gaveUpLevel = Log::Level::Info,
                    .backgroundTimeout = "",
                    .anotherDevice = "[Socket] Another device login",
                    // Told with the amount as it was read, below.
                    .balanceSync = "",
                    .balanceSyncFailed = "[Socket] BalanceSync parse error: {0}",
                    .balanceSyncFailedLevel = Log::Level::Warning,
                    .sent = "[Socket] Sending request: {0}",
                    // Every init and every answer is told as it came, also one that cannot be read, before it is read.
                    .received = "[Socket] game:init received: {0}",
                    .receivedAnswer = "[Socket] result received: {0}",
                    .init = "",
                    // Its own reading tells why an init is not taken.
                    .initFailed = "",
                    .result = "",
                    .closing = "",
                    .expiredAsDisconnect = true,
                    .handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}"}};
}

SocketBackendService::SocketBackendService(Session& link, GameEvents& bus) : session(link), events(bus) {
    link.OnInit<std::string>(this, [this](const std::string& text) {
        const std::optional<GameInitData> init = ParseInitData(text);
        if (!init) throw std::runtime_error("no init data");
        onInitialized.Raise(*init);
    });
    link.onInitFailed.Add(this, [this] {
        Log::Info("[Socket] Failed to parse init data");
        Failed("Failed to initialize game", LinkLoss::BadInit, !session->IsInitialized());
    });
    link.onError.Add(this, [this](const std::string& text) { Failed(text, LinkLoss::ConnectFailed, !IsConnected()); });
    link.onUnsteady.Add(this, [this] { events->OnConnectionUnstable.Raise(); });
    link.onSteady.Add(this, [this] { events->OnConnectionRestored.Raise(); });
    link.onLost.Add(this, [this](LinkLoss) { events->OnConnectionLost.Raise(); });
    link.onAnotherDevice.Add(this, [this] {
        events->OnAnotherDeviceLogin.Raise();
        session->CloseLink();
    });
    link.TextEvent("internalError").Add(this, [this](const std::string& text) {
        Log::Error("[Socket] Internal error: {}", text);
        events->OnError.Raise(ErrorMessages::SERVER_ERROR);
    });
    link.TextEvent("alert").Add(this, [](const std::string& text) { Log::Warning("[Socket] Alert: {}", text); });
    link.onBalanceSync.Add(this,
                           [](double balance) { Log::Info("[Socket] balance:sync received: {}", float(balance)); });
}

void SocketBackendService::Failed(const std::string& message, LinkLoss loss, bool isFatal) {
    events->OnConnectionError.Raise(message);
    if (isFatal) session->LoseLink(loss);
}

std::optional<GameInitData> SocketBackendService::ParseInitData(const std::string& json) {
    try {
        const Result<Json> message = Json::Parse(json);
        if (!message) throw std::runtime_error(message.Error());
        const std::optional<Keno::InitMessage> init =
            message->IsNull() ? std::nullopt : std::optional(ReadMessage<Keno::InitMessage>(*message));
        if (!init || !init->gameData) {
            Log::Error("Invalid init data - null response or gameData");
            return std::nullopt;
        }
        Summarize(*init, *message);
        return GameInitData{*init->gameData, init->player.balance};
    } catch (const std::exception& failure) {
        Log::Error("Error parsing init data: {}", failure.what());
        // An exception carries no trace of its own: the place where it is caught stands for one.
        Log::Error("Stack trace: at SocketBackendService::ParseInitData");
        Log::Error("JSON that failed: {}", MaskSecrets(json));
        return std::nullopt;
    }
}

void SocketBackendService::Summarize(const Keno::InitMessage& init, const Json& message) {
    availableBets = init.gameData->bets;
    if (availableBets.empty()) Log::Warning("Empty bets list received from server");
    if (init.gameData->paytable.empty()) Log::Warning("Empty paytable received from server");
    const Json& gameData = message["gameData"];
    std::vector<std::string> bets;
    for (const double bet : availableBets) bets.push_back("$" + FormatNumber(float(bet), "F2"));
    Log::Info("=== PARSED INIT DATA ===");
    Log::Info("Game ID: {}", message["id"].AsString("KN-MUVO"));
    Log::Info("Total Numbers: {}", gameData["total"].AsInt());
    Log::Info("Draws Per Game: {}", gameData["draws"].AsInt());
    Log::Info("Max Picks: {}", init.gameData->maximumPicks);
    Log::Info("Available Bets: {}", fmt::join(bets, ", "));
    Log::Info("Initial Balance: ${}", FormatNumber(init.player.balance, "F3"));
    Log::Info("{}", std::string(24, '='));
}

int SocketBackendService::GetBetIndex(double betAmount) const {
    if (availableBets.empty()) {
        Log::Error("Bets not initialized - cannot convert bet amount");
        return -1;
    }
    // The amounts are compared as the single-precision figures the server's list was made of.
    const float wanted = float(betAmount);
    for (size_t index = 0; index < availableBets.size(); ++index) {
        const float listed = float(availableBets[index]);
        const float tolerance = std::max(1e-6f * std::max(std::abs(wanted), std::abs(listed)),
                                         8 * std::numeric_limits<float>::denorm_min());
        if (std::abs(listed - wanted) < tolerance) {
            Log::Info("Bet ${} mapped to index {}", FormatNumber(wanted, "F2"), index);
            return int(index);
        }
    }
    std::vector<std::string> bets;
    for (const double bet : availableBets) bets.push_back("$" + FormatNumber(float(bet), "F2"));
    Log::Error("Bet amount ${} not found in available bets: [{}]", FormatNumber(wanted, "F2"), fmt::join(bets, ", "));
    return -1;
}

Task<GameResultData> SocketBackendService::SendDrawRequest(double bet, std::vector<int> picks) {
    const int betIndex = GetBetIndex(bet);
    if (betIndex < 0) {
        events->OnError.Raise(ErrorMessages::INVALID_BET);
        co_return GameResultData{.balance = session->ServerBalance(), .told = true};
    }
    const Json payload{{"betIndex", betIndex}, {"picks", picks}};
    const Answer<Keno::ResultMessage> answer =
        session->Request<Keno::ResultMessage>("DRAW", payload, {.failsWhenLost = true});
    try {
        const Keno::ResultMessage result = co_await answer;
        if (!result.success || !result.payload || !result.player) {
            Log::Error("Invalid result data");
            Log::Info("[Socket] Failed to parse result data");
            co_return GameResultData{.balance = session->ServerBalance()};
        }
        co_return GameResultData{.success = true,
                                 .currentWinning = result.payload->currenWinning,
                                 .hits = result.payload->hits,
                                 .drawn = result.payload->drawn,
                                 .balance = result.player->balance};
    } catch (const RoundFailure& failure) {
        if (failure.kind == RoundFailure::Kind::LinkLost)
            co_return GameResultData{.balance = session->ServerBalance(), .told = true};
        if (failure.kind == RoundFailure::Kind::Refused || IsNullAnswer(answer.Text())) {
            Log::Error("Invalid result data");
        } else if (failure.kind != RoundFailure::Kind::TimedOut) {
            Log::Error("Error parsing result data: {}", failure.what());
            // An exception carries no trace of its own: the place where it is caught stands for one.
            Log::Error("Stack trace: at SocketBackendService::ParseResultData");
            Log::Error("JSON that failed: {}", MaskSecrets(std::string(answer.Text())));
        }
        if (failure.kind != RoundFailure::Kind::TimedOut) Log::Info("[Socket] Failed to parse result data");
        if (failure.unread) co_return GameResultData{.balance = session->ServerBalance(), .isUnread = true};
    }
    co_return GameResultData{.balance = session->ServerBalance()};
}

} // namespace Platform::Games::KN_MUVO
