#pragma once

#include "Messages.h"

namespace Platform::Games::OT_DRUMY {

/// The kit's session with this game's own patience: how long it waits to connect, for its data, and after a loss.
class SocketIOManager : public Session {
public:
    SocketIOManager();

    void ReceiveLaunch(std::string url, std::string token, std::string socketNamespace);
    void ReceiveLaunchText(std::string jsonData);
    void OnDestroy() override;
    /// For the game's handler of every init. The first enters the game; the first after a new hand-off only takes
    /// down the blocker that the hand-off put up, since the game stays entered.
    void EnterAtInit();

    /// With the text for the error popup.
    Event<std::string> onProblem;

private:
    Routine AwaitStart();
    void Lost(LinkLoss loss);
    /// An error after which the game takes no more input.
    void Block(const std::string& text);

    bool hasHeardInit = false;
    RoutineHandle startWait;
    Timer disconnectTimer;
};

inline constexpr auto unreadableResponse = "Failed to process server response";

} // namespace Platform::Games::OT_DRUMY
