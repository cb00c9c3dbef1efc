#pragma once

#include "Table.h"
#include "kit/live_room/RoomSession.h"

namespace Platform::Games::ML_PIRO {

/// The room's protocol: hands broadcasts and acknowledgements to the table, and writes the player's requests.
class SocketIOManager : public Live::RoomSession {
public:
    explicit SocketIOManager(Table& table);

    void SendRoomSelection(const std::string& level);
    void BetPlaced(int amountIndex, const std::string& betType, const std::string& betOption);
    void SendUndo();
    void SendRepeat();
    void SendCancle();
    void SendDouble();
    void SendHome();
    void SendHistory(int page);

    GameData initialData;
    Player playerdata;

private:
    void HearRounds();
    void ManageInitData(const InitData& init);
    void OnCashout(const Root& message);
    void OnRoomEnter(const Root& answer);
    void AskBet(const std::string& type, const std::string& action, const Json& payload,
                std::function<void(const Payload&)> accepted);
    Json AtLevel() const;

    Table& table;
    /// Of the last round start heard, which names the round that a round end ends.
    std::string startedRoundId;
};

} // namespace Platform::Games::ML_PIRO
