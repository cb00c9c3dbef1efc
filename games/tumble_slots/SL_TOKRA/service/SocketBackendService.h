#pragma once

#include "../SocketIOManager.h"
#include "BackendService.h"
#include "kit/popups/UnreadRound.h"

namespace Platform::Games::SL_TOKRA {

/// Reads the server's texts into the model, allows one spin in flight, and turns a missing answer, a lost link and
/// every unusable message into one error.
class SocketBackendService : public BackendService {
public:
    explicit SocketBackendService(SocketIOManager& session) : socketManager(session) {}

    void Initialize() override;
    void RequestSpin(int betIndex, double betAmount, bool isAnteBet, bool isBonusBuy, bool isFreeSpin) override;

    /// Of real time.
    float spinTimeoutSeconds = 15;
    bool IsSpinPending() const { return isSpinPending; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleInit(const std::string& text);
    void ReadInit(const std::string& text);
    void HandleResult(const std::string& text);
    void HandleConnectionLoss();
    void StopTimeout();
    /// The player's balance in a result's text, where it reads.
    static std::optional<double> BalanceIn(const std::string& text);

    Ref<SocketIOManager> socketManager;
    bool isSpinPending = false;
    /// The last spin's time-out has ended it, and its answer may still come.
    bool isAnswerLate = false;
    Timer spinTimeout;
};

} // namespace Platform::Games::SL_TOKRA
