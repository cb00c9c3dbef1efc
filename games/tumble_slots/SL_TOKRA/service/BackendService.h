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
    /// A spin that the server may have played all the same: its answer came too late or could not be read. The balance
    /// is not known until the server gives one again.
    Event<> OnOutcomeUnknown;

protected:
    void RaiseInitDataReceived(const InitPayload& payload) { OnInitDataReceived.Raise(payload); }
    void RaiseRoundResultReceived(const RoundResult& result) { OnRoundResultReceived.Raise(result); }
    void RaiseErrorOccurred(const std::string& text) { OnErrorOccurred.Raise(text); }
    void RaiseBalanceSyncReceived(double balance) { OnBalanceSyncReceived.Raise(balance); }
    void RaiseOutcomeUnknown() { OnOutcomeUnknown.Raise(); }
};

} // namespace Platform::Games::SL_TOKRA
