#pragma once

#include "GameManager.h"

namespace Platform::Games::SL_DAKU {

/// The rules page: what three of each symbol pay at the bet in play, the any-three lines, and the bonuses.
class Paytable : public Component {
public:
    Paytable(Node& page, const Managed::Client& client, GameManager& manager);

private:
    void LateUpdate() override;
    void InitialiseUIData();

    Managed::Client client;
    Ref<GameManager> gameManager;
    std::vector<Ref<Label>> SymbolsText;
    Ref<Label> AnyComboText, SevenComboText, BarComboText, WinText;
    int shownBet = -1;
};

} // namespace Platform::Games::SL_DAKU
