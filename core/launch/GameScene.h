#pragma once

#include "core/services/Common.h"
#include "engine/content/SceneLoad.h"
#include "engine/render/RenderTexture.h"

namespace Platform::Core {

/// The scene of the game that is being launched or played, on top of the lobby's.
class GameScene {
public:
    /// "ab-cd" and "Content/Games/xy-z/Main" give "Platform.Games.AB_CD" and "Platform.Games.XY_Z".
    static std::vector<std::string> ModuleNames(std::string_view gameSlug, std::string_view scenePath);
    /// A module that is missing is only a warning: the scene may be known without it.
    static void EnsureGameAssemblyLoaded(std::string_view gameSlug, std::string_view scenePath);
    /// Once the game's scene is gone: its code leaves the process too, so that a circuit of games does not grow, and
    /// its next launch starts it anew.
    static void UnloadGameAssemblies();
    /// Until the frame after `UnloadGameAssemblies`, when the code has gone.
    static bool IsUnloadingAssemblies();

    /// Makes it the active scene, and moves the overlay's progress from 35 to 65. False when it cannot be built.
    Task<bool> Load(std::string scenePath, std::shared_ptr<Bundle> bundle);
    /// Null unless it is loaded.
    Scene* Get() const { return load.GetScene(); }
    /// Also ends a load that is under way.
    void Unload();

    /// From now on the game is drawn into the picture, and not to the screen.
    Sprite BeginPreview();
    void EndPreview();

private:
    SceneLoad load;
    Ref<RenderTexture> preview;
};

} // namespace Platform::Core
