#pragma once

#include <string_view>

/// Taking the loaded code modules away again, once a game has gone.
namespace Engine::Modules {

/// Lets go of every loaded module, with what it registered (its scene and its classes) and its static state, so that a
/// later `Load` starts it anew: in the next frame, once what this one destroyed is freed. Nothing that a module made
/// may still exist then: while one of their components is still in a scene, the modules stay loaded, and that is
/// logged as a fault, as is a library that the process cannot let go of.
void UnloadAll();
/// An unload that `UnloadAll` asked for has yet to happen. A module loaded meanwhile would go with it, and with it the
/// scene that it registered, so a launch waits for this to end.
bool IsUnloading();
/// Whether the module's file is mapped into the process, loaded by anyone.
bool IsMapped(std::string_view name);

} // namespace Engine::Modules
