#pragma once

#include "Widgets.h"
#include "kit/widgets/TabPages.h"

namespace Platform::Games::KN_MUVO {

/// The menu, with its three tabs: how to play, the whole pay table, and the settings.
class MainMenuController : public Component {
public:
    MainMenuController(Node& layer, Game game, Button& menuOpenButton);

private:
    void SwitchToPanel(int index);
    void BuildHowToPlay(Node& panel);
    void ShowPage(int page);
    void FillPayTable(Node& panel) const;
    void BuildSettings(Node& panel);

    Game game;
    Popup menu;
    Ref<TabPages> tabs;
    std::vector<Ref<Node>> howToPlayPages;
    Ref<Button> howToPlayLeftButton, howToPlayRightButton;
    int currentHowToPlayPage = 0;
};

} // namespace Platform::Games::KN_MUVO
