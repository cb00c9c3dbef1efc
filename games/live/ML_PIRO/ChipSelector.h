#pragma once

#include "Look.h"
#include "Table.h"

namespace Platform::Games::ML_PIRO {

/// The chosen chip, and the half circle of chips that fans out of it.
class ChipSelector : public Component {
public:
    ChipSelector(Node& node, Table& table);

    /// Gives the fan and the board a room's chips, and chooses the first.
    void SetLevel(const std::string& level, std::vector<double> values);
    void RetractCoins();
    void Unlock() { coinSelector->SetInteractable(true); }

private:
    void ExpandCoins();
    void Choose(int index);

    Table& table;
    Ref<Button> coinSelector;
    Ref<Node> fan, BigChipObject;
    Ref<Label> MinBet_Text;
    bool isexpanded = false;
    Tween moving;
};

} // namespace Platform::Games::ML_PIRO
