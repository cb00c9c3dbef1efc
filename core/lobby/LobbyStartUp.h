#pragma once

#include "core/lobby/strip/LobbySections.h"

namespace Platform::Core {

class LobbyController;

/// The road from the lobby's first frame to its entrance: it takes the loading overlay from 60 to 100 per cent while
/// the catalogue is fetched, the strip is built and the pictures are loaded. It runs once.
class LobbyStartUp final : public Component {
public:
    LobbyStartUp(LobbyController& lobby, LobbySections& sections);

    void Cancel();

private:
    /// The least time from the catalogue's request to a full bar.
    static constexpr double TargetLoadingDuration = 4.5;

    void Start() override;

    void FetchPlatformGames();
    Routine CreepWhileFetching();
    void OnGamesFetchedSuccess(const GameList& games);
    void OnGamesFetchedError(const ApiError& error);
    Routine ShowWithoutGames(std::string error = {});
    Routine SpawnGameTemplatesAndTransitionRoutine(GameList games);
    Routine PreloadThumbnails(GameList games);
    Routine FillRestOfBar();
    Routine HandOver();
    void ShowLobby();
    /// Moves the bar toward `target` at no more than `speed` per cent a second.
    void Advance(float target, float speed);

    Ref<LobbyController> lobby;
    Ref<LobbySections> sections;
    RoutineHandle road;
    double loadingStartTime = 0;
    float progress = 0;
    int completedThumbnails = 0;
    bool isCancelled = false;
};

} // namespace Platform::Core
