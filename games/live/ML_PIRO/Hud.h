#pragma once

#include "Table.h"

namespace Platform::Games::ML_PIRO {

/// What is read around the board: the timer, the player, the room, the net result and the sliding message.
class Hud : public Component {
public:
    /// The message and the result are built in `front`.
    Hud(Node& page, Node& front, Table& table);

    void SetPhase(GamePhase phase);
    void UpdateTimer(int seconds, GamePhase phase);
    void SetPlayer(const Player& player);
    void SetRoom(const Payload& room);
    void UpdateBalance(double balance) { Balance_Text->SetText(FormatNumber(balance, "F2")); }
    /// For a balance that is not known.
    void ClearBalance() { Balance_Text->SetText(""); }
    void OnLobbyCount(int count) { LobbyCount_Text->SetText(std::to_string(count)); }
    void ShowCashoutUI(double amount);
    void ShowPopupMessage(const std::string& message);

    Ref<Label> Balance_Text, totalBetLabel;
    Ref<Node> profileIcon, defaultOtherPlayerIcon;

private:
    void BuildTimer(Node& timer);
    void ShowLook(const Ref<Node>& look);

    Table& table;
    Ref<Node> HighTimer_Object, LowTimer_Object, LockedTimer_Object, NextRoundTimer_Object, GeneralPopup;
    Ref<Label> Timer_Text, UserName_Text, RoomId_Text, LobbyCount_Text, winText, messageText;
    Tween rising, sliding;
};

} // namespace Platform::Games::ML_PIRO
