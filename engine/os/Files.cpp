/*
 * Reads, replaces and removes whole files through system calls, and picks the private folder.
 * `Write` lets `WriteAndSync` fill a temporary file and then renames it, so the target changes in
 * one step or not at all. Failures carry the text for `errno` and the path, so `SystemFailure` has
 * to be called before anything else can change `errno`.
 */
#include "engine/os/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// Never destroyed: preferences are saved while the process exits.
Path& ChosenFolder() {
    static Path& folder = *new Path;
    return folder;
}

Path DefaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is ignored, and the folder under HOME is used.
    if (data && *data == '/') return Path(data) / "velquora";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/velquora";
}

Failure SystemFailure(const Path& path) {
    return Failure{std::generic_category().message(errno) + ": " + path.string()};
}

struct Descriptor {
    int number;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
};

Result<> WriteAndSync(const Path& path, std::string_view bytes) {
    const Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600)};
    if (file.number < 0) return SystemFailure(path);
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return SystemFailure(path);
        // A write may take only part of the bytes, and an interrupted one takes none; the loop
        // goes on with what is left.
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // The content has to reach the disk before the rename, or a crash could leave the new name on
    // an incomplete file.
    if (::fdatasync(file.number) != 0) return SystemFailure(path);
    return {};
}

} // namespace

Path PrivateFolder() {
    const Path folder = ChosenFolder().empty() ? DefaultFolder() : ChosenFolder();
    std::error_code ignored; // whoever then uses the folder meets the failure, and reports it
    // Only a folder made just now is restricted; one that was already there keeps its permissions.
    if (fs::create_directories(folder, ignored)) fs::permissions(folder, fs::perms::owner_all, ignored);
    return folder;
}

void SetPrivateFolder(const Path& folder) { ChosenFolder() = folder; }

bool Exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Result<std::string> Read(const Path& file) {
    const Descriptor source{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (source.number < 0) return SystemFailure(file);
    std::string bytes;
    std::array<char, 65536> block;
    while (const ssize_t count = ::read(source.number, block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return SystemFailure(file);
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

Result<> Write(const Path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const Path temporary = file.string() + ".tmp";
    Result<> result = WriteAndSync(temporary, bytes);
    if (result && ::rename(temporary.c_str(), file.c_str()) != 0) result = SystemFailure(file);
    // The failure's text was made before this, so `unlink` cannot change the reason.
    if (!result) ::unlink(temporary.c_str());
    return result;
}

Result<> Remove(const Path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return SystemFailure(file);
    return {};
}

} // namespace Engine::Files
