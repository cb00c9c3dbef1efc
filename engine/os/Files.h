#pragma once

// Whole files in and out, and the folder where the client keeps what it must remember. Nothing here throws, and
// everything but SetPrivateFolder may be called from any thread.

#include "engine/base/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Files {

using Path = std::filesystem::path;

/// "velquora" under the XDG data directory; made when it is missing, for its owner alone.
Path PrivateFolder();
/// Uses another folder from now on; an empty path goes back to the default.
void SetPrivateFolder(const Path& folder);

bool Exists(const Path& path);
Result<std::string> Read(const Path& file);
/// Writes the file's name plus ".tmp" and renames that over the file, so that a reader, also after a crash, finds
/// either the old content or the new. Makes missing folders. The file is readable by its owner alone.
Result<> Write(const Path& file, std::string_view bytes);
/// A file that is not there counts as removed.
Result<> Remove(const Path& file);

} // namespace Engine::Files
