#pragma once

#include "BJController.h"

namespace Platform::Games::OT_ZYFO {

/// Turns each action of the player into one request, and presents its answer. UIManager.cpp has the buttons and the
/// time between rounds, Round.cpp the actions, and Settlement.cpp the end of a round.
class UIManager : public Component {
public:
    explicit UIManager(TableRoom& room);

private:
    enum class Ending { Deal, Bust, Stand, Double };

    void SetupButtonListeners();
    /// With the click.
    void Bind(Button& button, std::function<void()> action);
    void CheckDoublePopup();
    void ConfirmSplit();
    void CheckInsurance();
    void ResetUI();
    /// Clears the cards, then deals or opens the betting.
    Routine NextRound(bool deals);
    void OnRebet();
    void OnRebetDeal();
    void OnRebetDouble();

    /// Only one action is under way at a time; an answer that cannot be played ends the round.
    void Act(Routine action);
    Routine Exclusively(Routine action);
    Answer<Root> RequestEvent(std::string_view type);
    Routine Deal();
    Routine Hit();
    Routine Stand();
    Routine StandByItself();
    Routine Double();
    Routine Split();
    Routine Insure();
    /// Points at the active hand and shows the action buttons.
    void OfferActions();
    void EndTurn();
    void ShowExtraActions(bool canDouble, bool canSplit);
    HandView& ActiveHand() const { return activeSplit ? *view.splitHands.at(*activeSplit) : *view.player; }
    /// The active hand's new card, wherever this kind of answer has it.
    PlayingCard NextCard(const Root& answer) const;

    void ExpectResults(const Payload& payload, bool isSplit) const;
    Routine Settle(Payload payload, Ending ending);
    void SettleHand(const Payload& payload, Ending ending);
    void SettleSplit(const Payload& payload);
    /// The round is out: a balance that came during it shows, and is told of when it cannot pay the stakes.
    void ReleaseBalance();

    Ref<TableRoom> room;
    Ref<Session> session;
    Ref<GameAudio> audio;
    TableView view;
    BJController controller;
    /// Which of the split hands is played; nothing without a split.
    std::optional<int> activeSplit;
    /// From the deal until the round is out: a balance pushed meanwhile may have the stakes taken off, or already
    /// hold the win, and waits for the settlement.
    HeldBalance heldBalance;
};

} // namespace Platform::Games::OT_ZYFO
