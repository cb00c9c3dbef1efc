#pragma once

#include "engine/Engine.h"

namespace Platform::Bridges {

using namespace Engine;

struct FolderEntry {
    enum class Kind { Folder, Picture, Video };

    Files::Path path;
    Kind kind;
    std::uintmax_t size = 0;
};

/// The folders, and the files that match one of the MIME patterns; folders first, then by name. Hidden ones are left
/// out. Empty when the folder cannot be read.
std::optional<std::vector<FolderEntry>> ListFolder(const Files::Path& folder,
                                                   const std::vector<std::string>& mimeTypes);

struct Shortcut {
    std::string name;
    std::string icon;
    Files::Path path;
};

Files::Path HomeFolder();
/// The home folder, those of the player's usual folders that exist, and the root.
std::vector<Shortcut> Shortcuts();

} // namespace Platform::Bridges
