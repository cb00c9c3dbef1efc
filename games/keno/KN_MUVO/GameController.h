#pragma once

#include "GameEvents.h"
#include "IBackendService.h"
#include "kit/session/Session.h"

namespace Platform::Games::KN_MUVO {

/// The rules of a round: it takes or refuses what the player asks for, starts draws, and runs auto-play.
class GameController : public Component {
public:
    GameController(const Game& game, Session& session, IBackendService& backend);

private:
    void HearPicks();
    void HearLink();
    void OnGameInitialized(const GameInitData& data);
    bool TakesChanges() const { return isInitialized && !model->isPlaying; }
    void ReplacePicks(const std::vector<int>& numbers);
    void OnPlayButtonClicked();
    /// Null when nothing is to be said against a draw.
    const char* Objection() const;
    Routine StartGame();
    void OnAnimationCompleted();
    void StopAutoPlay();

    Ref<GameEvents> events;
    Ref<GameModel> model;
    Ref<Session> session;
    Ref<IBackendService> backendService;
    Timer nextAutoRound;
    bool isInitialized = false;
};

} // namespace Platform::Games::KN_MUVO
