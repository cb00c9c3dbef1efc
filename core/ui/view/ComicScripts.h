#pragma once

#include "engine/Engine.h"

/// The mascot's lines for every view, fetched with one request and kept for the life of the REST client.
namespace Platform::Core::ComicScripts {

/// Keys are compared without case and surrounding blanks. Empty until the scripts have come; asking starts the fetch,
/// again after one that failed.
std::vector<std::string> GetComicScripts(std::string_view key);
Engine::Event<>& OnComicScriptsLoaded();

} // namespace Platform::Core::ComicScripts
