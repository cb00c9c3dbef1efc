#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace Engine::Detail {

/// A download's file while it grows beside its destination. Unless it is committed, it goes with this object.
class PartialFile {
public:
    PartialFile(std::filesystem::path destination, std::uint64_t id);
    ~PartialFile();

    bool Append(std::string_view bytes);
    bool Close();
    bool Commit();

private:
    std::filesystem::path destination;
    std::filesystem::path path;
    std::ofstream stream;
};

} // namespace Engine::Detail
