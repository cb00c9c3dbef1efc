#pragma once

#include "ServerRecords.h"

namespace Platform::Games::SL_TOKRA {

/// What the game manager sees of the server: typed events and two operations.
class BackendService : public Component {
public:
    virtual void Initialize() = 0;
    virtual void RequestSpin(int betIndex, double betAmount, bool isAnteBet, bool isBonusBuy, bool isFreeSpin) = 0;

    Event<InitPayload> OnInitDataReceived;
    Event<RoundResult> OnRoundResultReceived;
    /// A short text for the player.
    Event<std::string> OnErrorOccurred;
    Event<double> OnBalanceSyncReceived;

protected:
    void RaiseInitDataReceived(const InitPayload& payload) { OnInitDataReceived.Raise(payload); }
    void RaiseRoundResultReceived(const RoundResult& result) { OnRoundResultReceived.Raise(result); }
    void RaiseErrorOccurred(const std::string& text) { OnErrorOccurred.Raise(text); }
    void RaiseBalanceSyncReceived(double balance) { OnBalanceSyncReceived.Raise(balance); }
};

} // namespace Platform::Games::SL_TOKRA
