#pragma once

#include "GameManager.h"

namespace Platform::Games::SL_DAKU {

/// The rules' pages: what three of each symbol pay at the bet in play on the first; the any-three lines, the bonuses
/// and the positions on the second.
class Paytable : public Component {
public:
    Paytable(const Slot::RulePages& pages, const Managed::Client& client, GameManager& manager);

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
