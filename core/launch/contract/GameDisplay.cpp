/*
 * Finds a scene's orientation component, reads from it how the game can be held, locks the screen
 * to match, and sends it the device code and the screen's size. HandOver does all this once and
 * keeps the component; WatchScreen and SetViewport then pass on later sizes. Without a component
 * the screen rotates freely and nothing is sent to the game, though a size given to SetViewport
 * still reaches ScreenLocks.
 */
#include "core/launch/contract/GameDisplay.h"

#include "core/launch/LaunchRequest.h"
#include "core/launch/ScreenLocks.h"
#include "core/services/PlatformLogger.h"

namespace Platform::Core {
namespace {

/// Games get their mobile layouts on every screen.
constexpr const char* DeviceCode = "MB";

// Either sign is enough: the class name, or a node named "OC" with a script of some other class.
// The first match in tree order is taken.
bool IsOrientationComponent(const Script& script) {
    return script.ClassName() == "OrientationChange" || script.GetNode().Name() == "OC";
}

const char* Word(bool flag) { return flag ? "True" : "False"; }

} // namespace

void GameDisplay::HandOver(const Scene& scene, std::string_view sceneName) {
    // Drops the component, flags and size of the previous scene, which would otherwise stay in use
    // when this scene has no component.
    Clear();
    const std::vector<Script> scripts = Script::AllIn(scene);
    const auto found = std::ranges::find_if(scripts, IsOrientationComponent);
    if (found == scripts.end()) {
        PlatformLogger::LogWarning(
            LauncherTag,
            fmt::format("OrientationChange (OC) component not found in scene '{}'. Defaulting to AutoRotation.",
                        sceneName));
        return ScreenLocks::EnableAutoRotation();
    }
    component = *found;
    PlatformLogger::LogSuccess(
        LauncherTag,
        fmt::format("Found OrientationChange ('{}') in scene '{}'. Applying orientation and initial display...",
                    component->GetNode().Name(), sceneName));
    // Noted before the first size is sent, so that the next WatchScreen finds no change and does
    // not send it again.
    lastScreenSize = Screen::Size();
    TriggerDeviceCheck();
    ApplyGameOrientation();
    TriggerOrientationChange(Screen::Width(), Screen::Height());
}

void GameDisplay::WatchScreen() {
    // The exchange stores the new size while it returns the old one, so a change counts once:
    // after 1080x1920 becomes 1920x1080, the next frame compares equal. The size is stored even
    // when there is no component to tell.
    if (std::exchange(lastScreenSize, Screen::Size()) == Screen::Size()) return;
    if (HasComponent()) TriggerOrientationChange(Screen::Width(), Screen::Height());
}

void GameDisplay::SetViewport(int width, int height) {
    TriggerDeviceCheck();
    TriggerOrientationChange(width, height);
}

// Needs `component` to be set; HandOver calls it right after the assignment.
void GameDisplay::ApplyGameOrientation() {
    declared.isLandscapeOnly = component->GetBoolFieldOrProperty("islandscape", "IsLandscapeOnly");
    declared.isPortraitOnly = component->GetBoolFieldOrProperty("isportrait", "IsPortraitOnly");
    // A game that declares neither single direction counts as supporting both, even if its own
    // flag for that is missing or false.
    declared.isBoth = component->GetBoolFieldOrProperty("isboth", "IsBothSupported") ||
                      (!declared.isLandscapeOnly && !declared.isPortraitOnly);
    PlatformLogger::Log(
        LauncherTag,
        fmt::format("Active Game Orientation Settings - isPortraitOnly: {}, isLandscapeOnly: {}, isBoth: {}",
                    Word(declared.isPortraitOnly), Word(declared.isLandscapeOnly), Word(declared.isBoth)));
    // Portrait is tested first, so it decides when several flags are set.
    if (declared.isPortraitOnly) ScreenLocks::LockToPortrait();
    else if (declared.isLandscapeOnly) ScreenLocks::LockToLandscape();
    else ScreenLocks::EnableAutoRotation();
}

void GameDisplay::TriggerDeviceCheck() {
    if (!HasComponent()) return;
    PlatformLogger::Log(LauncherTag, fmt::format("Sending DeviceCheck('{}') to active game.", DeviceCode));
    Tell({"DeviceCheck", "DiviceCheck"}, DeviceCode);
}

void GameDisplay::TriggerOrientationChange(int width, int height) {
    ScreenLocks::SetOrientationMode(width, height);
    if (!HasComponent()) return;
    // The size travels as one text, for example "1920,1080".
    const std::string size = fmt::format("{},{}", width, height);
    PlatformLogger::Log(LauncherTag, "Applying orientation change to active game: " + size);
    Tell({"SwitchDisplay"}, size);
}

/// When the component has no such method, or it throws, the first name goes to everything on its node.
void GameDisplay::Tell(Script::Names methods, const std::string& text) {
    // The list must not be empty: its first name is also the message for the fallback, so
    // "DeviceCheck" is sent even though two spellings are looked up.
    const std::string_view message = *methods.begin();
    try {
        if (const ClassInfo::Method* method = component->FindMethod(methods, 1))
            return component->Call(*method, {text});
    } catch (const std::exception& error) {
        PlatformLogger::LogWarning(
            LauncherTag, fmt::format("Reflection invoke on {} failed: {}. Sending it by name.", message, error.what()));
    }
    SendMessage(component->GetNode(), message, {text});
}

} // namespace Platform::Core
