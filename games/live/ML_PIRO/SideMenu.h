#pragma once

#include "Look.h"

namespace Platform::Games::ML_PIRO {

/// A button out of which a column of round items fans downward.
class SideMenu : public Component {
public:
    explicit SideMenu(Node& node);

    Button& AddItem(const std::string& name, const std::string& icon);
    void RetractMenuGP();

    Ref<Button> MenueButtonGP;

private:
    void Fan(bool open);

    Ref<Node> sidepanelGP, items;
    bool isMenueExpanded = false;
    Tween moving;
};

} // namespace Platform::Games::ML_PIRO
