#pragma once

#include "Effects.h"
#include "Messages.h"
#include "kit/slot_manager/UIManager.h"

namespace Platform::Games::SL_QERN {

/// The look of the free games: the cards to pick from, the way in, the counter, and the total-win popup, which the
/// fishing bonus borrows.
class FreeSpinManager : public Component {
public:
    explicit FreeSpinManager(const Managed::Client& client);

    /// Ends with `ChosenIndex` set. The pick screen stays up until `PlayEnter`.
    Routine PlayPick(std::vector<FreeGameOption> options, double totalBet);
    Routine PlayEnter(FreeGamesResult games);
    void UpdateCounter(const FreeGamesResult& games);
    Routine PlayExit(double totalWin);
    /// With `settle` the amount moves from the win display into the balance.
    Routine PlayTotalWin(double totalWin, std::string panelSprite, bool settle);

    int ChosenIndex() const { return chosenIndex; }

private:
    struct Card {
        Ref<Node> node;
        Ref<Label> spinCount, multiplier;
        float restX;
    };

    void BuildSelectPanel(Node& layer);
    void BuildCard(Node& column, int index);
    void BuildCounter(Node& board);
    void BuildTotalWinPopup(Node& layer);

    Managed::Client client;
    Ref<Node> freeGamesBackground, selectPanel, wonTitle, pickTitle, counterRoot, totalWinPopup, totalWinTitle;
    Ref<Label> remainingText, totalText, totalWinAmount;
    Ref<Image> totalWinPanelImage;
    Ref<ImageAnimation> transition;
    std::vector<Card> cards;
    int chosenIndex = -1;
    bool awaitingChoice = false;
    bool taken = false;
};

} // namespace Platform::Games::SL_QERN
