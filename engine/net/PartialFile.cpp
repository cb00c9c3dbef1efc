/*
 * Collects a download under a temporary name and moves it to its destination on `Commit`, which
 * comes after `Close`.
 */
#include "engine/net/PartialFile.h"

#include <fmt/core.h>

namespace Engine::Detail {

// "a.png" with id 7 grows as "a.png.7.tmp". `path` is built from `destination`, which must
// therefore stay declared before it.
PartialFile::PartialFile(std::filesystem::path target, std::uint64_t id)
    : destination(std::move(target)), path(fmt::format("{}.{}.tmp", destination.string(), id)) {
    std::error_code showsAtFirstWrite;
    std::filesystem::create_directories(path.parent_path(), showsAtFirstWrite);
    stream.open(path, std::ios::binary);
}

PartialFile::~PartialFile() {
    // After a commit nothing is left under this name, and the removal does nothing.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

bool PartialFile::Append(std::string_view bytes) { return bool(stream << bytes); }

bool PartialFile::Close() {
    stream.close();
    return !stream.fail();
}

bool PartialFile::Commit() {
    std::error_code error;
    std::filesystem::rename(path, destination, error);
    return !error;
}

} // namespace Engine::Detail
