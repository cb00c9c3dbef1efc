#pragma once

#include "Look.h"

namespace Platform::Games::ML_PIRO {

/// A button out of which a column of round items fans downward. The items and their backdrop lie in `fan`, a layer
/// over the whole screen at the button's place.
class SideMenu : public Component {
public:
    SideMenu(Node& node, Node& fan);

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
