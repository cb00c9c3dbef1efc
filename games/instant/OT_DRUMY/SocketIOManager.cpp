#include "SocketIOManager.h"

namespace Platform::Games::OT_DRUMY {
namespace {

constexpr double connectWait = 15;
constexpr double initWait = 10;
constexpr double disconnectDelay = 60;

const auto sessionInfo = Reflect<SocketIOManager, Session>("Platform.Games.OT_DRUMY.Network", "SocketIOManager")
                             .Method("ReceiveAuthToken", &SocketIOManager::ReceiveLaunch)
                             .Method("ReceiveAuthToken", &SocketIOManager::ReceiveLaunchText);

SessionOptions PegDropSession() {
    // The game's own watch gives the connect and the init their limits.
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    return {.trimsNameSpace = false,
            .connectTimeout = 5,
            .initTimeout = 0,
            .entering = Entering::ByGame,
            .exitUser = ExitUser::OrdinaryMessage,
            .errors = SocketErrors::Report,
            .logsNotices = false,
            .heartbeat = {.warnAtMiss = 2, .steadyAtPong = true},
            // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while
            // away starts the minute over.
            .background = {.clock = TimeBase::Real, .toldAtEveryCheck = true, .repeatedLossRestarts = true},
            .log = {.connected = "[CONNECT] Connected",
                    .disconnected = "[DISCONNECT] Lost connection",
                    .missedPong = "[PING] Missed pong {0}/{1}",
                    .gaveUp = "[PING] Max pongs missed",
                    // The misses warn; the one that gives the link up is a plain line.
                    .gaveUpLevel = Log::Level::Info,
                    // A warning, written as the notice is shown, below.
                    .anotherDevice = "",
                    .balanceSync = "",
                    .balanceSyncFailed = "[SOCKET] Error processing balance:sync: {0}",
                    .balanceSyncFailedLevel = Log::Level::Warning,
                    // A drop's request goes out without a word.
                    .sent = "",
                    .init = "[JSON] Response: {0}",
                    .initFailed = "[PARSE] Error: {0}",
                    .result = "[JSON] Response: {0}",
                    .closing = "[SOCKET] Closing",
                    .expiredAsDisconnect = true,
                    .handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}",
                    // Told by the game, which reads every message by its id alone.
                    .unsupported = "",
                    .dropped = "",
                    .nullRecord = "[PARSE] Null response",
                    .notConnected = "[EMIT] Socket not connected for '{0}'",
                    .onEvent = {{"game:init", "[DATA] Init data received"}}}};
}

} // namespace

SocketIOManager::SocketIOManager() : Session(PegDropSession()) {
    // A message of another id on the init's event is told as unknown, and is no init: the wait for one goes on.
    TextEvent("game:init").Add(this, [this](const std::string& text) {
        const Result<Json> message = Json::Parse(text);
        if (!message || !message->IsObject() || (*message)["id"].AsString() == "initData") hasHeardInit = true;
    });
    TextEvent("result").Add(this, [this](const std::string& text) {
        const Result<Json> message = Json::Parse(text);
        if (message) return;
        Log::Info("[JSON] Response: {0}", text);
        Log::Error("[PARSE] Error: {0}", message.Error());
        onProblem.Raise(unreadableResponse);
    });
    WarnOfUnknownIds(*this, this, {"initData", "ResultData"}, "[PARSE] Unknown ID: {0}");
    TextEvent("internalError").Add(this, [this](const std::string& text) {
        Log::Error("[ERROR] Internal: {}", text);
        onProblem.Raise("Server error occurred");
    });
    onInitFailed.Add(this, [this] { onProblem.Raise(unreadableResponse); });
    onError.Add(this, [this] { onProblem.Raise("Connection error occurred"); });
    onAnotherDevice.Add(this, [this] {
        Log::Warning("[DEVICE] Another device detected");
        onProblem.Raise("Account logged in from another device");
    });
    onLost.Add(this, &SocketIOManager::Lost);
}

void SocketIOManager::OnDestroy() {
    Log::Info("[SOCKET] Destroying");
    Session::OnDestroy();
}

void SocketIOManager::ReceiveLaunch(std::string url, std::string token, std::string socketNamespace) {
    ReceiveAuthToken(std::move(url), std::move(token), std::move(socketNamespace));
    RestartRoutine(startWait, AwaitStart());
}

void SocketIOManager::ReceiveLaunchText(std::string jsonData) {
    const Result<Json> data = Json::Parse(jsonData);
    if (!data) {
        Log::Error("[AUTH] Parse error: {}", data.Error());
        return Block("Authentication data format error");
    }
    const std::string token = (*data)["cookie"].AsString();
    if (token.empty()) {
        Log::Error("[AUTH] Empty token");
        return Block("Invalid authentication data");
    }
    ReceiveLaunch((*data)["socketURL"].AsString(), token, (*data)["nameSpace"].AsString());
}

void SocketIOManager::EnterAtInit() {
    // Still unset while the game reads the init.
    if (IsInitialized()) return;
    Session::EnterOnce();
}

Routine SocketIOManager::AwaitStart() {
    if (!co_await WaitUntil([this] { return IsConnected() || isExiting; }, connectWait)) {
        Log::Error("[SOCKET] Connection timeout");
        co_return Block("Connection failed. Please check your network.");
    }
    if (!co_await WaitUntil([this] { return hasHeardInit || isExiting; }, initWait)) {
        Log::Error("[INIT] Init data timeout");
        Block("Failed to receive game data. Please refresh.");
    }
}

void SocketIOManager::Lost(LinkLoss loss) {
    if (loss != LinkLoss::Disconnected && loss != LinkLoss::SessionExpired) return;
    // After the other listeners, so that it lies over the disconnection popup.
    if (loss == LinkLoss::SessionExpired) After(this, 0, [this] { onProblem.Raise("Connection error occurred"); });
    if (disconnectTimer.IsPending()) return;
    disconnectTimer = After(this, disconnectDelay, [this] {
        if (IsConnected() || isExiting) return;
        Log::Error("[DISCONNECT] Timeout - forcing exit");
        Block("You have been away too long. Please refresh.");
    });
}

void SocketIOManager::Block(const std::string& text) {
    SetRaycastBlocker(true);
    onProblem.Raise(text);
}

} // namespace Platform::Games::OT_DRUMY
