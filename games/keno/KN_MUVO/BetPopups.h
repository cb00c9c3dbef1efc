#pragma once

#include "Widgets.h"

namespace Platform::Games::KN_MUVO {

/// Offers the server's bets. Its button is marked while it is open. A draw holds its bet to the end, also when
/// auto-play was paused during it, so the bets are offered only between draws.
class BetPopup : public Component {
public:
    BetPopup(Node& layer, Game game, Button& opener);

private:
    void CreateDynamicBetButtons();
    void Update() override;

    Game game;
    Popup popup;
    Ref<Button> opener;
    Ref<Node> betButtonsContainer;
    std::vector<Ref<Button>> dynamicBetButtons;
};

/// Offers the numbers of rounds, and starts auto-play.
class AutoBetPopup : public Component {
public:
    AutoBetPopup(Node& layer, Game game, Button& opener);

private:
    Routine StartAutoPlay();
    /// A run cannot start before the draw in flight ends.
    void Update() override {
        ShowChosen(*opener, popup.panel->IsActiveSelf());
        startButton->SetInteractable(!game.model->isPlaying);
    }

    Game game;
    Popup popup;
    Ref<Button> opener;
    std::map<int, Ref<Button>> autoRoundButtons;
    Ref<Button> startButton;
    int selectedAutoRounds = 0;
    RoutineHandle starting;
};

} // namespace Platform::Games::KN_MUVO
