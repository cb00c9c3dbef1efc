#include "SocketIOManager.h"

#include "engine/os/Secrets.h"
#include "service/ServerRecords.h"

namespace Platform::Games::SL_TOKRA {
namespace {

const auto info = Reflect<SocketIOManager, Session>("Platform.Games.SL_TOKRA", "SocketIOManager")
                      .Field("isDestroyed", &Session::isBeingDestroyed)
                      .Field("socketManager", &Session::manager);

/// A result counts only with its id written exactly so, without blanks.
bool HasResultId(std::string_view text) {
    return Contains(text, R"("id":"spinResult")") || Contains(text, R"("id":"ResultData")");
}

} // namespace

SessionOptions SocketIOManager::Options() {
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    return {.trimsNameSpace = false,
            .repeatedHandOff = RepeatedHandOff::SameLogin,
            .unreadableHandOffLosesLink = true,
            .connectTimeout = 10,
            .messageEvents = {"game:init"},
            .initMark = InitMark::Event,
            // The result's id is picked out of its text as written; every other key is read in any case.
            .keys = JsonKeys::AnyCase,
            .entering = Entering::EveryInit,
            .errors = SocketErrors::Report,
            .logsNotices = false,
            // The pongs measure the latency and nothing more: a silent server is found by the socket alone.
            .heartbeat = {.warnAtMiss = std::numeric_limits<int>::max(), .lostAtMiss = std::numeric_limits<int>::max()},
            // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while
            // away starts the minute over.
            .background = {.source = FocusSource::HostMessage,
                           .limit = 60,
                           .clock = TimeBase::Game,
                           .toldAtEveryCheck = true,
                           .repeatedLossRestarts = true},
            .exitWait = 0.5,
            .exitClock = TimeBase::Real,
            .log = {.connected = "[SocketIO] Connected successfully",
                    .disconnected = "[SocketIO] Disconnected",
                    .disconnectedLevel = Log::Level::Info,
                    .error = "[SocketIO] Error: {0}",
                    .missedPong = "",
                    .gaveUp = "",
                    .anotherDevice = "[SocketIO] Another device login",
                    .sent = "",
                    .init = "",
                    .result = "",
                    .closing = "",
                    .sessionExpired = "[SocketIO] Session expired detected",
                    .authReceived = "[SocketIO] Auth received",
                    .setup = "[SocketIO] Connecting with received auth credentials."}};
}

SocketIOManager::SocketIOManager() : Session(Options()) {
    // Every init reaches the backend as it came, readable or not, which tells the player why it cannot be used.
    OnInit<std::string>(this, [this](const std::string& text) {
        Log::Info("[SocketIO] Init received: {}", MaskSecrets(text));
        OnInitDataReceived.Raise(text);
    });
    onInitFailed.Add(this, [this](const std::string&) {
        if (popupManager) popupManager->ShowServerError("Failed to parse game initialization data.");
        OnSocketErrorEvent.Raise("Failed to parse game initialization data.");
    });
    TextEvent("result").Add(this, &SocketIOManager::HandleResult);
    onConnected.Add(this, [this] {
        if (popupManager) popupManager->CloseReconnectionPopup();
        OnSocketConnectedEvent.Raise();
    });
    onLatency.Add(this, [this](int milliseconds) {
        if (enablePingDebug) Log::Info("[SocketIO] Pong received | Latency: {} ms", milliseconds);
        OnPingLatencyUpdated.Raise(milliseconds);
    });
    onBalanceSync.Add(this, [this](double balance) { OnBalanceSyncReceived.Raise(balance); });
    onAnotherDevice.Add(this, [this] {
        if (popupManager) popupManager->ShowAnotherDeviceError();
        OnAnotherDeviceLogin.Raise();
    });
    onLost.Add(this, &SocketIOManager::HandleLoss);
    onError.Add(this, &SocketIOManager::HandleError);
}

void SocketIOManager::Awake() {
    if (instance && instance.Get() != this) return GetNode().Destroy();
    instance = this;
}

void SocketIOManager::OnDestroy() {
    Session::OnDestroy();
    if (instance.Get() == this) instance = nullptr;
}

void SocketIOManager::HandleResult(const std::string& text) {
    if (isExiting || isBeingDestroyed) return;
    if (!HasResultId(text))
        return Log::Warning("[SocketIO] A result without its id was dropped: {}", MaskSecrets(text));
    Log::Info("[SocketIO] Result received: {}", MaskSecrets(text));
    OnSpinResultReceived.Raise(text);
}

void SocketIOManager::HandleLoss(LinkLoss loss) {
    if (isBeingDestroyed) return;
    if (popupManager) {
        if (isExiting) popupManager->ShowLoadingPopup(0);
        else popupManager->ShowDisconnectionPopup();
        if (loss == LinkLoss::SessionExpired) popupManager->ShowErrorPopup("Session Expired", "Session expired.", true);
    }
    OnSocketDisconnectedEvent.Raise();
}

void SocketIOManager::HandleError(const std::string& message) {
    if (popupManager) {
        if (IsConnected()) popupManager->ShowServerError(message);
        else popupManager->ShowDisconnectionPopup();
    }
    OnSocketErrorEvent.Raise(message);
}

void SocketIOManager::SendSpinRequest(int betIndex, double betAmount, bool isAnteBet, bool isBonusBuy,
                                      bool isFreeSpin) {
    // A flag is written True or False, as everywhere in the log.
    const auto flag = [](bool on) { return on ? "True" : "False"; };
    Log::Info("[SocketIO] Spin request: betIndex={}, betAmount={}, isAnte={}, isBonusBuy={}, isFreeSpin={}", betIndex,
              float(betAmount), flag(isAnteBet), flag(isBonusBuy), flag(isFreeSpin));
    if (!IsConnected()) return Log::Warning("[SocketIO] Cannot send spin request: Socket is not connected.");
    Send("SPIN", Json(SpinPayload{betIndex, float(betAmount), isFreeSpin, isAnteBet, isBonusBuy}));
}

} // namespace Platform::Games::SL_TOKRA
