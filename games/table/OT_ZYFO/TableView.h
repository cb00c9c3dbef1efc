#pragma once

#include "ActionPopup.h"
#include "BetSpot.h"
#include "Dragon.h"
#include "HandView.h"
#include "kit/table/TableRoom.h"

namespace Platform::Games::OT_ZYFO {

/// The rules and the settings.
void BuildMenu(TableRoom& room);

/// Everything that is on the table, and the little that it does by itself. The nodes belong to the scene.
class TableView : public Object {
public:
    explicit TableView(TableRoom& room);

    /// The toast.
    void ShowPopup(std::string_view message);
    void UpdateBalance(double amount);
    void SetBalance(double amount);
    void UpdateWinnings(double amount);
    void ShowTotalBet(double amount) { readouts.totalBet->SetText(Money(amount)); }
    /// The rail and the tap areas. The placed chips make room for the cards while they are hidden.
    void ShowBetting(bool open);
    void ShowWin(double amount);
    /// The side bet, or what it won, while a split has put the placed chips away.
    void ShowSplitSideBet(double amount);
    void LoseChips(BetSpot& spot) { spot.Lose(dealer->GetNode().ToWorld({0, 200})); }
    /// Takes away all that a round has left, except its cards.
    void HideResults();
    Routine ClearCards();

    Ref<ChipSelector> rail;
    Ref<HandView> dealer, player;
    std::array<Ref<HandView>, 2> splitHands;
    Ref<Node> ChipParent;
    Ref<BetSpot> mainSpot, sideSpot;
    std::array<Ref<BetSpot>, 2> splitSpots;
    Ref<Dragon> dragon;
    Ref<ActionPopup> actionPopup;
    Ref<Node> Insurance_Object;
    Ref<Label> InsuranceTotal_Text;

    Ref<Node> InitialButtons_object, MiddleButtons_object, RebetButtons_object;
    Ref<Button> MainBet_Button, MultiplierBet_Button;
    Ref<Button> Deal_Button, ClearBet_Button, UndoBet_Button, StartDoubleBet_Button;
    Ref<Button> Hit_Button, Stand_button, MidDouble_Button, Split_Button;
    Ref<Button> Rebet_Button, RebetDeal_Button, RebetDouble_Button;

private:
    void BuildBets(Node& table);
    void BuildHands(Node& table, GameAudio& audio);
    void BuildButtons(Node& table, Node& hud);
    void BuildNotices(Node& table, Node& overlay);

    TableReadouts readouts;
    double shownBalance = 0;
    /// No figure is shown while the balance is in doubt.
    Ref<BalanceDoubt> doubt;
    Tween balTween, winTween, PopupSeq;
    Ref<Node> betAreas, endDeck, YouWin_Object;
    Ref<Label> YouWin_Text;
    Badge toast, splitSideBet;
};

} // namespace Platform::Games::OT_ZYFO
