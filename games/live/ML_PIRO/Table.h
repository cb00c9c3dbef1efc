#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"

namespace Platform::Games::ML_PIRO {

class AnimationManager;
class BetManager;
class ChipSelector;
class GameManager;
class HistoryController;
class Hud;
class InGamePopupManager;
class LeaderBoardController;
class Settlement;
class SocketIOManager;
class UIManager;
class WinHistoryController;

/// The game's parts, as they know each other. The scene owns them, and all are set before any of them wakes.
struct Table : Component {
    Ref<GameAudio> audioManager;
    Ref<SocketIOManager> socketManager;
    Ref<GameManager> gameManager;
    Ref<BetManager> betManager;
    Ref<Settlement> settlement;
    Ref<AnimationManager> animationManager;
    Ref<ChipSelector> chipSelector;
    Ref<Hud> hud;
    Ref<UIManager> uiManager;
    Ref<InGamePopupManager> inGamePopupManager;
    Ref<LeaderBoardController> leaderBoardController;
    Ref<HistoryController> historyController;
    Ref<WinHistoryController> winHistoryController;
    Ref<Node> LoadingScreen_Object;
};

enum class GamePhase { Waiting, Betting, Bonus, CardReveal, Cashout };

} // namespace Platform::Games::ML_PIRO
