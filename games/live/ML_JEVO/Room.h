#pragma once

#include "Messages.h"

namespace Platform::Games::ML_JEVO {

class AudioManager;
class BetController;
class BetLimitManager;
class BetTimerController;
class BonusIndicatorController;
class ChipWinAnimationController;
class GameManager;
class HistoryController;
class LeaderboardController;
class MenuController;
class OpponentChipManager;
class ResultPlaneController;
class RoundController;
class SocketIOManager;
class UIManager;

/// The room's parts as they know each other. The scene sets them before any of them wakes; a part that a feature
/// needs may be missing, and whoever calls it skips the call.
struct Room : Component {
    Ref<SocketIOManager> socketManager;
    Ref<GameManager> gameManager;
    Ref<UIManager> uiManager;
    Ref<BetController> betController;
    Ref<BetTimerController> betTimerController;
    Ref<BetLimitManager> betLimitManager;
    Ref<ChipWinAnimationController> chipWinAnimationController;
    Ref<RoundController> roundController;
    Ref<ResultPlaneController> resultPlaneController;
    Ref<BonusIndicatorController> bonusIndicatorController;
    Ref<OpponentChipManager> opponentChipManager;
    Ref<LeaderboardController> leaderboardController;
    Ref<HistoryController> historyController;
    Ref<MenuController> menuController;
    Ref<AudioManager> audioManager;
};

/// Where each part of the room is built. All are children of the stage, built in this order, so later ones cover
/// earlier ones.
struct Layers {
    Ref<Node> stage;
    /// Fills the window behind everything.
    Ref<Node> background;
    /// The four levels with their player counts and bet ranges.
    Ref<Node> homeScreen;
    /// The table screen, and inside it, from back to front:
    Ref<Node> gameScreen;
    Ref<Node> topBar;
    /// The dice box and the result panel over it.
    Ref<Node> diceBox, resultPanel;
    /// The strip of recent results.
    Ref<Node> resultPlane;
    /// The two boards of the richest players and the top winners.
    Ref<Node> richestBoard, winnersBoard;
    /// The betting areas; the bonus badges lie over them.
    Ref<Node> board, bonusIndicators;
    /// Other players' chips and the local player's flights.
    Ref<Node> opponentChips, chipFlights;
    /// Chip selector and bet buttons, and the countdown.
    Ref<Node> controls, timer;
    Ref<Node> sideMenu;
    /// The history panel, the rules pages and the level panel, over both screens.
    Ref<Node> menus, limitPanel;
    Ref<Node> loadingScreen;
    /// Takes every press while the link opens and while the game leaves.
    Ref<Node> blocker;
    /// The error, short message, reconnecting, disconnected and quit popups; above the input blocker.
    Ref<Node> popups;
    /// Ripples and the profit pop, over everything.
    Ref<Node> effects;
};

/// Keeps the layers for as long as the scene lives, for the parts that hold them.
struct LayersHolder : Component {
    explicit LayersHolder(Layers built) : layers(std::move(built)) {}
    Layers layers;
};

} // namespace Platform::Games::ML_JEVO
