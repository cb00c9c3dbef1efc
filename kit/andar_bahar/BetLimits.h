#pragma once

#include "kit/andar_bahar/Look.h"

namespace Kit::AndarBahar {

/// The popup that lists each level's limits for every option, and from which the player moves to another level.
class BetLimits : public Component {
public:
    explicit BetLimits(Node& layer);

    /// Fills it, with the player's own level chosen.
    void OnOpenBetLimit(const GameData& data, const std::string& room);

    Popup popup;
    Ref<Button> ConfirmBtn;
    std::string nextRoom;

private:
    void OnChangeLimitClicked(std::string_view room);

    GameData initialData;
    std::string currentRoom;
    std::vector<Ref<Button>> levelButtons;
    std::vector<Ref<Label>> BetLimitdata;
    Ref<Label> Disclamer;
};

} // namespace Kit::AndarBahar
