#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// All that the lobby's scene holds at first. Behind the loading overlay it builds the lobby and wakes it a part at a
/// time, so that no frame is long, and takes the bar from 25 to 60 per cent.
class LobbySceneBootstrapper final : public Component {
public:
    /// Of the scene that was loaded last.
    static bool IsBootstrappingComplete();

private:
    void Awake() override;
    void Start() override { StartRoutine(LoadAndInitializeLobbyRoutine()); }

    Routine LoadAndInitializeLobbyRoutine();
    Node& AssembleLobby();
};

} // namespace Platform::Core
