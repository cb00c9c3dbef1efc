#pragma once

#include "Messages.h"
#include "kit/arcade/Cabinet.h"

namespace Platform::Games::OT_WUMO {

/// The button at the bottom left, out of which two rows of buttons slide upward, and the panels that they open.
class Menu : public Component {
public:
    Menu(const Cabinet& cabinet, Node& historyPopup);

    void ShowSeeds(const ProvablyFair& seeds);

private:
    Node& BuildFairPanel(UIManager& ui);
    void OpenMenu();
    void CloseMenu();
    void Slide(bool out);
    void ShowOpen(bool open);

    Ref<Node> Menu_Object, Exit_Object, Paytable_Object, Settings_Object;
    Ref<Label> ClientSeed, NextSeed;
};

} // namespace Platform::Games::OT_WUMO
