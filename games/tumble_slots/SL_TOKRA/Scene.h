#pragma once

#include "view/UIManager.h"

namespace Platform::Games::SL_TOKRA {

void BuildScene(Node& root);

/// The display type of the game's headings and amounts, outlined in the candy's plum.
TextStyle Glow(float size, Color color = Color::White);

/// The heads-up display over `play`; the grid's three nodes come back through the parts' frame.
struct Hud {
    MainViewParts parts;
    Ref<Node> gridMask, gridContainer, slotFrame;
    Ref<Image> bannerFront, bannerBack, spinGlow;
    Ref<Button> home, menu, sound, rules, autoplay, fullScreen, shrink;
    Ref<Slider> anteSlider;
    Ref<Image> anteHandle;
    Ref<Label> buyCost;
    std::vector<Ref<Node>> clouds;
};
Hud BuildHud(Node& stage, Node& play);
/// Every panel of the interface manager, over the play area.
PanelParts BuildPanels(Node& layer, const Hud& hud);

} // namespace Platform::Games::SL_TOKRA
