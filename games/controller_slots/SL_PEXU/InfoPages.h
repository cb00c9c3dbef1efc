#pragma once

#include "Messages.h"
#include "kit/slot_controller/InfoPanel.h"

namespace Platform::Games::SL_PEXU {

/// The information carousel, whose arrows wrap at both ends, and the guide of the first launch.
class InfoPages : public Component {
public:
    explicit InfoPages(UIManager& ui);

    void ShowLines(const GameData& game) const { DrawPayLines(*lines, game.lines); }
    /// Only once on a device.
    void OfferStartupGuide();

    /// By the server's name for each symbol: five, four and three on a line.
    std::map<std::string, std::vector<Ref<Label>>> SymbolsTexts;
    /// The carousel covers the bar, so it has a balance of its own.
    Ref<Label> balance;

private:
    void AddPays(Node& page, const std::string& name, int id, const Place& place);
    void Slide(int step);
    void SnapToPage(int nextIndex);
    void EnableArrows(bool on);

    Ref<UIManager> ui;
    InfoPanel panel, StartupPanel;
    Ref<Button> LeftBtn, RightBtn;
    Ref<Node> lines;
    int CurrentIndex = 0;
};

} // namespace Platform::Games::SL_PEXU
