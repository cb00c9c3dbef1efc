#pragma once

#include "engine/base/Result.h"

#include <string>
#include <string_view>
#include <vector>

/// The code modules that are installed beside the client, each known by its name. Loading one runs its
/// registrations (its scene and its classes); it stays loaded until `UnloadAll` (Unloading.h) lets it go with its game.
namespace Engine::Modules {

/// Their names, sorted.
std::vector<std::string> Installed();
/// The name only selects among the installed modules and never becomes part of a path, so it may come from a server.
/// Loading a module again is harmless.
Result<> Load(std::string_view name);
bool IsLoaded(std::string_view name);

} // namespace Engine::Modules
