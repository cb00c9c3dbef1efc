/*
 * Loads one game scene on top of the lobby's, makes it active and takes it away again. The load
 * handle is the only record of whether a game exists, so Get follows it from null to the scene and
 * back. The game's modules are loaded by name before its scene and unloaded apart from it. While a
 * preview is on, the scene is drawn into a texture attached to its own root.
 */
#include "core/launch/GameScene.h"

#include "core/launch/LaunchRequest.h"
#include "core/launch/LobbyHandOver.h"
#include "core/services/PlatformLogger.h"
#include "engine/content/Unloading.h"

namespace Platform::Core {

std::vector<std::string> GameScene::ModuleNames(std::string_view gameSlug, std::string_view scenePath) {
    const auto moduleOf = [](std::string_view code) { return "Platform.Games." + Replace(ToUpper(code), "-", "_"); };
    std::vector<std::string> names;
    if (!gameSlug.empty()) names.push_back(moduleOf(gameSlug));
    const std::vector<std::string> folders = SplitAny(scenePath, "/\\");
    // Folder names are compared in lower case, so "Games" matches too. A folder must follow it:
    // "Content/Games" leaves a distance of 1 and adds no name, and a path without it gives 0.
    const auto games = std::ranges::find(folders, "games", ToLower);
    if (folders.end() - games > 1) names.push_back(moduleOf(games[1]));
    return names;
}

void GameScene::EnsureGameAssemblyLoaded(std::string_view gameSlug, std::string_view scenePath) {
    for (const std::string& name : ModuleNames(gameSlug, scenePath)) {
        const Result<> loaded = Modules::Load(name);
        if (loaded) PlatformLogger::Log(LauncherTag, fmt::format("Module '{}' is loaded.", name));
        else PlatformLogger::LogWarning(LauncherTag, fmt::format("Could not load '{}': {}", name, loaded.Error()));
    }
}

void GameScene::UnloadGameAssemblies() {
    Modules::UnloadAll();
    PlatformLogger::Log(LauncherTag, "Unloading game modules...");
}

bool GameScene::IsUnloadingAssemblies() { return Modules::IsUnloading(); }

Task<bool> GameScene::Load(std::string scenePath, std::shared_ptr<Bundle> bundle) {
    Unload();
    load = SceneLoad::Start(scenePath, {.additive = true, .holdActivation = true, .bundle = std::move(bundle)});
    while (load.Progress() < SceneLoad::ready) {
        // Maps the load's progress onto the overlay's bar: half loaded shows 50. Activation is
        // held back meanwhile, so the scene starts only after AllowActivation.
        LobbyHandOver::SetProgress(35 + 30 * load.Progress(), "Loading game scene...");
        co_await NextFrame();
    }
    LobbyHandOver::SetProgress(65, "Activating game...");
    load.AllowActivation();
    co_await WaitUntil([this] { return load.IsDone(); });
    if (!Get()) co_return false;
    Get()->MakeActive();
    PlatformLogger::LogSuccess(LauncherTag,
                               fmt::format("Additive game scene '{}' loaded successfully.", Get()->Name()));
    co_return true;
}

// The name is copied first, as the scene cannot be asked once it is gone. The exchange empties the
// member before Abandon runs, so Get already returns null by then.
void GameScene::Unload() {
    const std::string name = Get() ? Get()->Name() : "";
    if (Get()) PlatformLogger::Log(LauncherTag, fmt::format("Unloading game scene '{}' additively...", name));
    std::exchange(load, {}).Abandon();
    if (!name.empty())
        PlatformLogger::LogSuccess(LauncherTag, fmt::format("Game scene '{}' unloaded successfully.", name));
}

Sprite GameScene::BeginPreview() {
    EndPreview();
    if (!Get()) return {};
    // A minimised window can report a size of 0, so each side is at least one pixel.
    preview = Get()->Root().Add<RenderTexture>(std::max(1, Screen::Width()), std::max(1, Screen::Height()));
    return preview->GetSprite();
}

void GameScene::EndPreview() {
    if (preview) preview->Destroy();
}

} // namespace Platform::Core
