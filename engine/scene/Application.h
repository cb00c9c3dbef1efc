#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <string>

namespace Engine {

enum class StartupPhase { ResetStatics, BeforeFirstScene, AfterFirstScene };

/// `static const StartupHook hook{StartupPhase::BeforeFirstScene, SetUp};`. The order within a phase is not fixed.
struct StartupHook {
    StartupHook(StartupPhase phase, void (*run)());
};

} // namespace Engine

/// The process as the scene sees it. The host (a window, or the driver) feeds it and acts on its wishes.
namespace Engine::Application {

std::string Identifier();
std::string Version();
void SetIdentity(std::string identifier, std::string version);

bool HasFocus();
bool IsPaused();
/// Asks the host to end after this frame.
void Quit();
bool IsQuitting();

/// Frames a second; 0 is no cap. It holds for as long as `owner` lives.
void SetFrameCap(Owner owner, int framesPerSecond);
int FrameCap();

// For the host.
void RunStartupHooks(StartupPhase phase);
void SetFocus(bool focused);
void SetPaused(bool paused);
/// Tells every component, then unloads every scene.
void Shutdown();

} // namespace Engine::Application

namespace Engine::Screen {

/// In pixels, which are the world's units.
Vec2 Size();
int Width();
int Height();
bool IsPortrait();
Event<>& OnResized();

bool IsFullscreen();
void SetFullscreen(bool fullscreen);
bool IsVSyncOn();
void SetVSync(bool on);

/// What a handheld device would be locked to. A desktop window keeps whatever shape the player gives it.
enum class Orientation { Landscape, Portrait, Automatic };
Orientation GetOrientation();
void SetOrientation(Orientation orientation);

/// For the host.
void SetSize(int width, int height);

} // namespace Engine::Screen
