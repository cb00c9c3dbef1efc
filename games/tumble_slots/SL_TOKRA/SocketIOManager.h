#pragma once

#include "kit/popups/PopupManager.h"
#include "kit/session/Session.h"

namespace Platform::Games::SL_TOKRA {

using namespace Kit;

/// The game's link: it hands the server's messages on as raw texts and reads none of them itself; the backend
/// service does the reading. Trouble with the link is shown through the popups.
class SocketIOManager : public Session {
public:
    static SessionOptions Options();
    static SocketIOManager* Instance() { return instance.Get(); }

    SocketIOManager();

    /// Only the backend service sends.
    void SendSpinRequest(int betIndex, double betAmount, bool isAnteBet, bool isBonusBuy, bool isFreeSpin);

    Ref<PopupManager> popupManager;
    bool enablePingDebug = false;

    Event<std::string> OnInitDataReceived;
    Event<std::string> OnSpinResultReceived;
    Event<double> OnBalanceSyncReceived;
    Event<> OnSocketConnectedEvent;
    Event<> OnSocketDisconnectedEvent;
    Event<std::string> OnSocketErrorEvent;
    Event<> OnAnotherDeviceLogin;
    /// The milliseconds of each pong.
    Event<int> OnPingLatencyUpdated;

private:
    void Awake() override;
    void OnDestroy() override;

    void HandleResult(const std::string& text);
    void HandleLoss(LinkLoss loss);
    void HandleError(const std::string& message);

    static inline Ref<SocketIOManager> instance;
};

} // namespace Platform::Games::SL_TOKRA
