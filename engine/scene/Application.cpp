/*
 * Keeps the state of the process and the screen in two file-local structs that the host and the
 * scene share. Changes of focus, pause and size are compared with the old value, so only a real
 * change reaches components, scene roots or listeners. The other setters just store a value for
 * the host to read back. Start-up hooks gather in a list and run one phase at a time.
 */
#include "engine/scene/Application.h"

#include "engine/base/Log.h"
#include "engine/base/Override.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

// A local static is built on first use, so `StartupHook` objects in other files can register
// during static initialisation, whichever file comes first.
std::vector<std::pair<StartupPhase, void (*)()>>& StartupHooks() {
    static std::vector<std::pair<StartupPhase, void (*)()>> hooks;
    return hooks;
}

struct {
    std::string identifier = "engine";
    std::string version = "0";
    bool focused = true;
    bool paused = false;
    bool quitting = false;
    Override<int> frameCap{60};
} application;

struct {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    Screen::Orientation orientation = Screen::Orientation::Automatic;
} screen;

} // namespace

StartupHook::StartupHook(StartupPhase phase, void (*run)()) { StartupHooks().emplace_back(phase, run); }

namespace Application {

std::string Identifier() { return application.identifier; }
std::string Version() { return application.version; }
void SetIdentity(std::string identifier, std::string version) {
    application.identifier = std::move(identifier);
    application.version = std::move(version);
}

bool HasFocus() { return application.focused; }
bool IsPaused() { return application.paused; }
void Quit() { application.quitting = true; }
bool IsQuitting() { return application.quitting; }
void SetFrameCap(Owner owner, int framesPerSecond) { application.frameCap.Set(std::move(owner), framesPerSecond); }
int FrameCap() { return application.frameCap.Get(); }

// Hooks stay in the list afterwards, so a second call with the same phase runs them again.
void RunStartupHooks(StartupPhase phase) {
    for (const auto& [hookPhase, run] : StartupHooks())
        if (hookPhase == phase) Guarded("a start-up hook", run);
}

// The new value is stored before the components hear of it, so `HasFocus` already agrees with the
// argument they receive.
void SetFocus(bool focused) {
    if (std::exchange(application.focused, focused) != focused) Detail::Lifecycle::SendFocus(focused);
}

void SetPaused(bool paused) {
    if (std::exchange(application.paused, paused) != paused) Detail::Lifecycle::SendPause(paused);
}

// The order matters. The flag is set first so that callbacks can see `IsQuitting`, and the quit
// message goes out while the scenes are still loaded. Freeing comes last, since no later frame
// would empty the list of destroyed objects.
void Shutdown() {
    application.quitting = true;
    Detail::Lifecycle::SendQuit();
    Scene::UnloadAll();
    Detail::StopEveryRoutine();
    Detail::Lifecycle::FreeDestroyed();
}

} // namespace Application

namespace Screen {

Vec2 Size() { return {screen.width, screen.height}; }
int Width() { return screen.width; }
int Height() { return screen.height; }
bool IsPortrait() { return screen.width < screen.height; }

// Allocated and never freed, so the event outlives every static object that may still refer to it
// at exit.
Event<>& OnResized() {
    static auto* const event = new Event<>;
    return *event;
}

bool IsFullscreen() { return screen.fullscreen; }
void SetFullscreen(bool fullscreen) { screen.fullscreen = fullscreen; }
bool IsVSyncOn() { return screen.vsync; }
void SetVSync(bool on) { screen.vsync = on; }
Orientation GetOrientation() { return screen.orientation; }
void SetOrientation(Orientation orientation) { screen.orientation = orientation; }

void SetSize(int width, int height) {
    // A size below 1, such as 0 by 0, is ignored and the last good size stays. Listeners are told
    // last, when `Size` and the scene roots already have the new values.
    if (width < 1 || height < 1 || (width == screen.width && height == screen.height)) return;
    screen.width = width;
    screen.height = height;
    for (const auto& scene : Scene::All()) scene->Root().SetSizeDelta(Size());
    OnResized().Raise();
}

} // namespace Screen
} // namespace Engine
