#pragma once

#include "Look.h"

namespace Platform::Games::ML_PIRO {

/// The pages of the game rules, the paytable among them, on the sheet that it sits on. They do not wrap around.
class RulesPages : public Component {
public:
    explicit RulesPages(Node& sheet);
    void SetPayouts(const Wagers& wagers);

    Event<> onTurned;

private:
    Node& AddPage(const std::string& heading, const std::string& text);
    void GoToPage(int page);

    Ref<Node> InfoPages_Objects;
    Ref<Label> pageInfoText;
    Ref<Button> InfoLeft_button, InfoRight_button;
    std::map<std::string, Ref<Label>> payouts;
    int currentInfoPage = 0;
};

/// "10:1"; empty when the server gave no two numbers.
std::string FormatPayout(const Wager& wager);

} // namespace Platform::Games::ML_PIRO
