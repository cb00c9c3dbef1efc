/*
 * Stands between the socket manager and the game's typed events, and keeps one spin open at a
 * time. `RequestSpin` sets `isSpinPending` and starts a time-out; the answer, the time-out or a
 * lost connection, whichever comes first, clears the flag, and the later ones find it clear and do
 * not end the spin again. A time-out also sets `isAnswerLate`, so that an answer arriving
 * afterwards can still give its balance. Init data takes a separate path, checked and rebuilt in
 * `ReadInit` before it is raised.
 */
#include "SocketBackendService.h"

#include "ServerSpinResultConverter.h"

namespace Platform::Games::SL_TOKRA {
namespace {

constexpr std::string_view unreadableInit = "Failed to read game data from server.";

} // namespace

// Sends nothing itself: the init data arrives through the handler that `OnEnable` adds.
void SocketBackendService::Initialize() {
    Log::Info("[SocketBackendService] Initializing: Waiting for init data from socket server...");
}

void SocketBackendService::OnEnable() {
    if (!socketManager) return;
    SocketIOManager& session = *socketManager;
    session.OnInitDataReceived.Add(this, &SocketBackendService::HandleInit);
    session.OnSpinResultReceived.Add(this, &SocketBackendService::HandleResult);
    session.OnBalanceSyncReceived.Add(this, [this](double balance) { RaiseBalanceSyncReceived(balance); });
    session.OnSocketDisconnectedEvent.Add(this, &SocketBackendService::HandleConnectionLoss);
    session.OnSocketErrorEvent.Add(this, [this](const std::string&) { HandleConnectionLoss(); });
}

void SocketBackendService::OnDisable() {
    // A spin in flight is dropped here without an event. This comes before the manager check, so
    // the timer is stopped even when there is no socket manager.
    StopTimeout();
    isSpinPending = false;
    if (!socketManager) return;
    SocketIOManager& session = *socketManager;
    session.OnInitDataReceived.RemoveAll(this);
    session.OnSpinResultReceived.RemoveAll(this);
    session.OnBalanceSyncReceived.RemoveAll(this);
    session.OnSocketDisconnectedEvent.RemoveAll(this);
    session.OnSocketErrorEvent.RemoveAll(this);
}

void SocketBackendService::RequestSpin(int betIndex, double betAmount, bool isAnteBet, bool isBonusBuy,
                                       bool isFreeSpin) {
    // These refusals raise the error alone and not an unknown outcome, since nothing has been sent
    // for this request.
    if (isSpinPending) return RaiseErrorOccurred("Spin already in progress.");
    if (!socketManager || !socketManager->IsConnected() || !socketManager->IsInitialized())
        return RaiseErrorOccurred("Not connected to server.");
    // Set before the send, so an answer or a connection loss reported during the send already
    // finds the spin pending.
    isSpinPending = true;
    isAnswerLate = false;
    StopTimeout();
    // Real time: a game slowed down or paused still gives up on a silent server.
    spinTimeout = After(
        this, spinTimeoutSeconds,
        [this] {
            if (!isSpinPending) return;
            // Cleared before the events go out, so a handler that asks for another spin is not
            // refused as still in progress.
            isSpinPending = false;
            isAnswerLate = true;
            // Raised ahead of the error, so that whoever handles the error can already know that
            // the balance is in doubt.
            RaiseOutcomeUnknown();
            RaiseErrorOccurred("No response from server.");
        },
        TimeBase::Real);
    socketManager->SendSpinRequest(betIndex, betAmount, isAnteBet, isBonusBuy, isFreeSpin);
}

void SocketBackendService::StopTimeout() { spinTimeout.Cancel(); }

void SocketBackendService::HandleResult(const std::string& text) {
    // `exchange` clears the late mark as it reads it, so one time-out lets through one late answer
    // at most.
    if (!isSpinPending) {
        Log::Warning("[SocketBackendService] Received spin result but no spin was pending. Ignoring.");
        // The answer to a spin that its time-out ended: the round is not played, but its balance is the server's.
        if (std::exchange(isAnswerLate, false))
            if (const std::optional<double> balance = BalanceIn(text)) RaiseBalanceSyncReceived(*balance);
        return;
    }
    isSpinPending = false;
    StopTimeout();
    const ServerSpinResultConverter::Converted converted = ServerSpinResultConverter::TryConvert(text);
    if (converted.success) return RaiseRoundResultReceived(*converted.result);
    const std::string error = converted.error.value_or("");
    Log::Error("[SocketBackendService] Spin result conversion failed: {}", error);
    // A text that does not read at all may be the answer to a spin that the server has played.
    const Result<Json> message = Json::Parse(text);
    // A readable object, such as an answer with `success` false, skips this block and raises the
    // error alone.
    if (!message || !message->IsObject()) {
        RaiseOutcomeUnknown();
        if (socketManager->popupManager)
            socketManager->popupManager->ShowErrorPopup(std::string(unreadRoundTitle), std::string(unreadRoundText),
                                                        false);
    }
    RaiseErrorOccurred(error);
}

// Reads the balance straight from the JSON instead of converting the round, so an answer whose
// grid or tumbles would not convert can still give it. Text that is not a JSON object gives
// nothing.
std::optional<double> SocketBackendService::BalanceIn(const std::string& text) {
    const Result<Json> message = Json::Parse(text);
    if (!message || !message->IsObject()) return std::nullopt;
    return (*message)["player"]["balance"].ToDouble();
}

// Serves both the disconnect and the error event; when both report the same loss, the second finds
// no spin pending and stays quiet.
void SocketBackendService::HandleConnectionLoss() {
    // Cleared ahead of the pending check: after a time-out no spin is pending, and the mark would
    // otherwise outlive the connection.
    isAnswerLate = false;
    if (!isSpinPending) return;
    isSpinPending = false;
    StopTimeout();
    RaiseErrorOccurred("Connection lost during spin.");
}

void SocketBackendService::HandleInit(const std::string& text) {
    try {
        ReadInit(text);
    } catch (const std::exception& failure) {
        Log::Error("[SocketBackendService] Failed to parse init data: {}", failure.what());
        RaiseErrorOccurred(std::string(unreadableInit));
    }
}

// Fails in two ways, each with one error for the player: missing sections or bad numbers are
// reported here, while a failed parse, a missing tier key or an unknown symbol id throws and
// `HandleInit` reports it. The payload is raised last, so the game does not receive part of an
// init.
void SocketBackendService::ReadInit(const std::string& text) {
    const Result<ServerInitData> read = ParseRecord<ServerInitData>(text);
    if (!read) throw std::runtime_error(read.Error());
    const ServerInitData& init = *read;
    if (!init.gameData || !init.player || !init.uiData || !init.uiData->paytable || init.uiData->paytable->empty()) {
        Log::Error("[SocketBackendService] Failed to read game data from server: invalid payload structure.");
        return RaiseErrorOccurred(std::string(unreadableInit));
    }
    const ServerGameData& game = *init.gameData;
    // The ante and buy factors multiply the bet in `GetSpinCost`, so a 0 would make those spins
    // free. The list must hold a bet because the default index is 0.
    if (!game.bets || game.bets->empty() || game.anteBetMultiplier <= 0 || game.buyFeatureCostMultiplier <= 0 ||
        game.maxWinMultiplier <= 0) {
        Log::Error("[SocketBackendService] Failed to read game data from server: invalid bets or multipliers.");
        return RaiseErrorOccurred(std::string(unreadableInit));
    }
    Payouts payouts;
    for (const ServerPaytableItem& item : *init.uiData->paytable) {
        const bool scatter = item.group == "scatter";
        // The keys stand in the order of `PayTiers`, lowest count first, so the loop index is also
        // the tier.
        const std::array<const char*, 3> keys =
            scatter ? std::array{"4", "5", "6+"} : std::array{"8-9", "10-11", "12+"};
        PayTiers tiers{};
        for (std::size_t tier = 0; tier < keys.size(); ++tier) {
            const auto found = item.payouts.find(keys[tier]);
            if (found == item.payouts.end())
                throw std::out_of_range(fmt::format("The given key '{}' was not present in the payouts", keys[tier]));
            tiers[tier] = found->second;
        }
        // If two items carry the same id, the later one replaces the earlier.
        payouts[ServerSpinResultConverter::MapServerSymbol(item.id)] = tiers;
    }
    RaiseInitDataReceived({.Balance = init.player->balance.value_or(0),
                           .DefaultBetIndex = 0,
                           .AvailableBets = *game.bets,
                           .AnteBetMultiplier = game.anteBetMultiplier,
                           .BuyFeatureCostMultiplier = game.buyFeatureCostMultiplier,
                           .MaxWinMultiplier = game.maxWinMultiplier,
                           .Payouts = std::move(payouts)});
}

} // namespace Platform::Games::SL_TOKRA
