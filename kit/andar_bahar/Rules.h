#pragma once

#include "kit/andar_bahar/Look.h"
#include "kit/widgets/Twin.h"

namespace Kit::AndarBahar {

/// The three popups that explain the game: the page for a first visit, the pages of rules, and the paytable.
class Rules : public Component {
public:
    explicit Rules(Node& layer);

    void SetgameRulePanel(const Wagers& wagers);
    /// Wraps at both ends.
    void TurnPage(int by);
    static bool ShowsIntro();
    void ToggleIntro();

    Popup Intropage, info, paytable;
    Ref<Button> ReadmoreBtn, DontShowBtn, InfoLeft_button, InfoRight_button;

private:
    void BuildIntro();
    void BuildPages();
    void BuildPayouts(Node& parent);

    std::array<Twin<Label>, 16> PayoutText;
    std::vector<Ref<Node>> InfoPages_Objects;
    std::vector<Ref<Image>> InfoActive_Objects;
    Ref<Image> tick;
    int currentInfoPage = 0;
};

} // namespace Kit::AndarBahar
