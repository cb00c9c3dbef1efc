/*
 * Holds the table's widgets and the short calls that write to them. The bet manager works on
 * public members such as `winningChipArea` and `WinningAreaText` directly, while the readouts, the
 * two button groups and the history stay private and change only through the methods here.
 */
#pragma once

#include "Messages.h"
#include "kit/chips/ChipSelector.h"
#include "kit/table/TableRoom.h"
#include "kit/table/TableWidgets.h"

namespace Platform::Games::OT_ZYQE {

// The values double as indexes into `areas`, 0 to 2, so a new or moved entry must keep in step
// with that array.
enum BetType { OnPlayer, OnBanker, OnTie };

/// The table as the player sees it.
class UIManager : public Component {
public:
    struct Area {
        Ref<Button> button;
        Ref<Node> stack;
        Ref<Label> maximum;
    };
    struct HandPlace {
        Ref<Node> cards;
        Badge value;
        /// The hand's name, faint on the empty place, and hidden once its cards lie there.
        Ref<Node> name;
    };
    enum class Controls { None, FirstBet, Repeat };

    explicit UIManager(TableRoom& room);

    void UpdateBalanceText(double balance);
    void UpdateBetAmountText(double amount) { readouts.totalBet->SetText(Money(amount)); }
    void UpdateWinAmountText(double amount) { readouts.win->SetText(Money(amount)); }
    void ShowControls(Controls shown);
    void AddToHistory(int playerValue, int bankerValue);
    // Both the popups and their low-balance object are dereferenced unchecked, so they must exist
    // before this is called.
    void LowBalPopup() { room->popups->OpenPopup(*room->popups->LBPopup_Object); }

    double currentBalance = 0;

    Ref<TableRoom> room;
    Ref<ChipSelector> chipSelector;
    /// By `BetType`.
    std::array<Area, 3> areas;
    HandPlace playerHand, bankerHand;
    Ref<Node> deck, discards, winningChipArea;
    Badge WinningAreaText;
    Ref<Button> DealButton, DoubleBetButton, UndoBetButton, ClearBetsButton, RebetButton, RebeDealButton;

private:
    void BuildControls(Node& table);
    void BuildMenu();

    TableReadouts readouts;
    Ref<Node> initialBetButtons, ReBetButtons;
    Ref<ScrollView> history;
};

} // namespace Platform::Games::OT_ZYQE
