#pragma once

#include "Messages.h"
#include "kit/slot_manager/Client.h"

namespace Platform::Games::SL_DAKU {

/// A bet button for each bet; hovering one shows its total, a tap marks it, and OK takes it.
class CoinPanel : public Component {
public:
    CoinPanel(Node& layer, Node& opener, GameAudio& audio);

    void SpawnButtons(const std::vector<double>& bets);
    /// Opens it with the bet in play marked.
    void Open(int betIndex);
    void ChangeBtuntext(int index);
    void Close();

    Event<> onOpenAsked;
    Event<int> onConfirmed;
    float currentCoin = 10;

private:
    void ShowTotal(double bet);

    Ref<GameAudio> audio;
    Ref<Node> panel, grid;
    Ref<Label> totalValue;
    std::vector<double> bets;
    std::vector<Ref<Button>> spawnedButtons;
    double selectedBet = 1;
    int selectedBtnIndex = 0;
};

} // namespace Platform::Games::SL_DAKU
