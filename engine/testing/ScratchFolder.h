#pragma once

#include "engine/os/Crypto.h"
#include "engine/os/Files.h"

namespace Engine {

/// For tests: while it lives the private folder is a new, empty one, which is removed with it.
class ScratchFolder {
public:
    ScratchFolder() { Files::SetPrivateFolder(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    ~ScratchFolder() {
        Files::SetPrivateFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const Files::Path path =
        std::filesystem::temp_directory_path() / ("velquora-" + Crypto::ToHex(Crypto::RandomBytes(8)));
};

} // namespace Engine
