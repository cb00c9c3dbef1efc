#pragma once

#include "kit/andar_bahar/LoadingScreenManager.h"
#include "kit/andar_bahar/Messages.h"
#include "kit/live_room/RoomSession.h"

namespace Kit::AndarBahar {

/// Where the sessions of two tables differ.
struct SessionHabits {
    /// Shows the empty loading page whenever it opens the link.
    bool coversOpening = false;
    bool textHandOffClosesLink = true;
    /// Logs a join by its level, not by its whole request.
    bool logsLevel = false;
};

/// The table's requests, and what it knows of the configuration and the player. Each answer is raised as an event.
class SocketIOManager : public Live::RoomSession {
public:
    SocketIOManager(LoadingScreenManager& loading, const SessionHabits& habits);

    // Behind the loading page
    void SendRoomSelection(const std::string& level);
    void SendHome();
    void SendHistory(int page);

    // At once
    void BetPlaced(const BetPayload& bet);
    void SendUndo();
    void SendRepeat() { SendBetAction("REPEAT_BET", Payload::Blank(), OnRepeat); }
    void SendCancle() { SendBetAction("CANCEL_BET", Payload::Blank(), OnCancle); }
    void SendDouble() { SendBetAction("DOUBLE_BET", Payload::Blank(), OnDouble); }

    /// Covers the game while it leaves.
    void ReactNativeCallOnFailedToConnect();

    /// After `initialData` and `playerdata` are replaced.
    Event<> onInitialData;
    Event<Root> OnRoomEnter, OnHome, OnHistory;
    /// Accepted bet actions; `playerdata` has their balance already.
    Event<Payload> OnBetAcknowledged, OnUndo, OnRepeat, OnCancle, OnDouble;
    /// With the server's message.
    Event<std::string> onBetRefused;
    /// A bet's answer that could not be read: the server may have taken the bet all the same, and the balance is not
    /// known until it gives one again.
    Event<> onBetUnread;

    GameData initialData;
    Player playerdata;

private:
    /// Reads and applies an init, or throws why it cannot.
    void TakeInit(const std::string& text);
    void SendBehind(LoadingType page, const std::string& type, const Payload& payload, Event<Root>& answered);
    void SendBetAction(const std::string& type, const Json& payload, Event<Payload>& accepted);

    Ref<LoadingScreenManager> loadingScreenManager;
    bool logsLevel;
};

} // namespace Kit::AndarBahar
