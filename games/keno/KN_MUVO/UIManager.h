#pragma once

#include "Widgets.h"

namespace Platform::Games::KN_MUVO {

/// The bar along the bottom, which swaps its controls while a draw runs, and the win popup.
class UIManager : public Component {
public:
    UIManager(Node& bar, Node& popupLayer, Game game);

    Ref<Button> betButton, autoBetButton;

private:
    void Update() override;
    void BuildReadouts(Node& bar);
    void BuildButtons(Node& bar);
    void BuildWinPopup(Node& layer);
    void ShowLayout(bool isDrawing);
    void HandleGameEnded();
    void HandleAutoPlayToggled(bool isEnabled);

    Game game;
    Ref<Button> playButton, pauseButton, clearButton;
    Ref<Node> mainControlContainer, speedControlContainer;
    Timer winPopupTimer;
    int remainingAutoRounds = 0;
    bool isAutoPlayMode = false;
};

} // namespace Platform::Games::KN_MUVO
