#pragma once

#include "Room.h"
#include "kit/live_room/RoomSession.h"

namespace Platform::Games::ML_JEVO {

/// The room's one link to its server: it reads every message into its record and hands it to the round loop, sends
/// the player's requests, and watches the link: the connect, the init, the pings, a disconnect, the background and an
/// unanswered HOME. It decides nothing of a round. It never reconnects by itself.
class SocketIOManager : public Live::RoomSession {
public:
    explicit SocketIOManager(Room& room);

    // The platform's contract: the namespace asked for is ignored.
    void ReceiveLaunch(std::string url, std::string token, std::string requestedNameSpace);
    /// {cookie, socketURL, nameSpace}
    void ReceiveLaunchText(std::string jsonData);

    // Requests of the room. Without an open link they are dropped, and no answer comes.
    void JoinLevel(const std::string& level);
    /// `level` is not sent.
    void PlaceBet(const std::string& betType, const std::string& betOption, int chipIndex);
    void UndoBet() { AskBetAction("UNDO_BET"); }
    void RepeatBet() { AskBetAction("REPEAT_BET"); }
    void CancelBet() { AskBetAction("CANCEL_BET"); }
    void DoubleBet() { AskBetAction("DOUBLE_BET"); }
    /// False when it could not be sent.
    bool RequestHistory(int page);
    /// HOME, tried up to three times, 0.75 s apart, when no answer comes.
    void ReturnHome();
    bool CanEmit() const { return !isBeingDestroyed && GameSocket().IsOpen(); }

    /// From the last valid "game:init".
    std::optional<SicBoGameData> InitialData;
    std::optional<Player> PlayerData;
    /// The last "room:joined".
    std::optional<RoomPayload> CurrentRoomPayload;
    std::string CurrentRoomId;
    bool hasForceDisconnected = false;
    bool isPendingHome = false;
    int homeRetryCount = 0;

    static constexpr int MaxHomeRetries = 2;
    static constexpr double HomeAckTimeout = 0.75;
    static constexpr double ConnectionTimeout = 15;
    static constexpr double InitDataTimeout = 10;
    double disconnectDelay = 60;

protected:
    void OnApplicationFocus(bool focused) override;

private:
    void HearLink();
    void HearRoom();
    void HearRounds();
    template <class Record, class Handler> void Forward(const std::string& event, Handler handler);
    void ApplyInit(const SicBoRoot& init);
    void OnJoinAnswer(const std::string& text);
    void OnHomeAnswer(const std::string& text);
    void HomeAttempt();
    void HomeFailed();
    void OnErrorEvent(const std::string& text);
    void OnForceDisconnect();
    void OnLinkLost(LinkLoss loss);
    void AskBetAction(const std::string& type, const Json& payload = Json::Object());
    /// A request, told with its answer while the debug lines are shown. False when there was no link to send it on.
    bool Ask(const std::string& type, const Json& payload, Owner owner,
             std::function<void(const std::string&)> handler);
    /// Stops every watchdog; the link stays as it is.
    void StopWatchdogs();
    /// Nothing more is watched or sent, but the player can still leave.
    void Stop();
    Routine WatchConnection();
    Routine WatchInit();
    /// The popups that a bad hand-off or init gives: "OK", which leaves a game that has not been entered.
    void ShowStartFailure(const std::string& message);

    Room& room;
    RoutineHandle connectionWatch;
    Timer disconnectTimer, homeAckTimer;
    bool hasStopped = false;
};

} // namespace Platform::Games::ML_JEVO
