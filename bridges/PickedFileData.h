#pragma once

#include <cstdint>
#include <string>

namespace Platform {

/// One file that the player chose.
struct PickedFileData {
    /// Without its folder.
    std::string fileName;
    std::string mimeType;
    std::int64_t fileSize = 0;
    std::string bytes;
};

} // namespace Platform
