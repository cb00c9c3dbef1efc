/*
 * Opens a zip from disk or memory through libzip and reads its entries by name. Both ways of
 * opening end in `ListEntries`, which checks names, count and sizes and fills the table that
 * `Read` relies on. After that the table does not change, and only the shared zip handle needs the
 * lock.
 */
#include "engine/content/Archive.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>

namespace Engine {
namespace {

constexpr int openFlags = ZIP_RDONLY | ZIP_CHECKCONS;

// Ties libzip's error to a scope, so its text must be formatted before the object goes.
struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ~ZipError() { zip_error_fini(this); }
};

/// Takes the source over, also when it fails.
Result<zip*> OpenSource(zip_source_t* source, ZipError& error) {
    if (zip* opened = source ? zip_open_from_source(source, openFlags, &error) : nullptr) return opened;
    // libzip takes the source over only when opening succeeds, so it is freed here. A null source
    // means that creating it failed; `error` then already holds the reason.
    zip_source_free(source);
    return Failure{fmt::format("Not a readable archive: {}.", zip_error_strerror(&error))};
}

bool IsPlainName(std::string_view name) {
    // Taken as `unsigned char`, since a negative `char` from a UTF-8 name would count as a control
    // character.
    const auto isOdd = [](unsigned char letter) { return letter < ' ' || letter == '\\' || letter == ':'; };
    if (name.empty() || name.size() > 255 || name.front() == '/' || std::ranges::any_of(name, isOdd)) return false;
    const std::filesystem::path path(name);
    // Whole path parts are compared: "a/../b" is refused, while "a..b/c" passes.
    return std::ranges::none_of(path, [](const auto& part) { return part == ".." || part == "."; });
}

} // namespace

Result<std::shared_ptr<Archive>> Archive::FromFile(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return Failure{fmt::format("There is no file {}.", path)};

    ZipError error;
    const Result<zip*> opened = OpenSource(zip_source_file_create(path.c_str(), 0, 0, &error), error);
    if (!opened) return Failure{opened.Error()};
    auto archive = std::make_shared<Archive>();
    archive->file = *opened;
    // On failure the archive goes out of scope here, and its destructor closes the zip.
    if (const Result<> listed = archive->ListEntries(); !listed) return Failure{listed.Error()};
    return archive;
}

Result<std::shared_ptr<Archive>> Archive::FromMemory(std::string bytes) {
    auto archive = std::make_shared<Archive>();
    // The bytes move to their final place before libzip sees them: it reads from this buffer
    // without copying, so the buffer must neither move nor end before `file` does.
    archive->memory = std::move(bytes);

    ZipError error;
    const Result<zip*> opened =
        OpenSource(zip_source_buffer_create(archive->memory.data(), archive->memory.size(), 0, &error), error);
    if (!opened) return Failure{opened.Error()};
    archive->file = *opened;
    if (const Result<> listed = archive->ListEntries(); !listed) return Failure{listed.Error()};
    return archive;
}

Archive::~Archive() {
    // Closes without writing anything. This runs before the members are destroyed, so `memory` is
    // still there.
    if (file) zip_discard(file);
}

Result<> Archive::ListEntries() {
    const std::int64_t count = zip_get_num_entries(file, 0);
    if (count > maxEntries) return Failure{"The archive has too many entries."};

    std::uint64_t total = 0;
    for (std::uint64_t index = 0; index < std::uint64_t(count); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(file, index, ZIP_FL_ENC_RAW, &stat) != 0) return Failure{"An entry is unreadable."};
        if (!stat.name || !IsPlainName(stat.name)) return Failure{"An entry has a name that is not allowed."};
        total += stat.size;
        // Eight entries of 32 MiB just fit into the total of 256 MiB. The test of the single entry
        // also catches a size so large that the sum wraps around.
        if (stat.size > maxEntryBytes || total > maxTotalBytes) return Failure{"The archive is too large unpacked."};
        // `emplace` keeps the first entry and reports the second, so a name cannot stand for two
        // contents.
        if (!entries.emplace(stat.name, Entry{index, stat.size}).second) return Failure{"Two entries share a name."};
    }
    return {};
}

Result<std::string> Archive::Read(const std::string& name) const {
    const auto found = entries.find(name);
    if (found == entries.end()) return Failure{fmt::format("The archive has no {}.", name)};
    const auto [index, size] = found->second;

    const std::lock_guard lock(reading);
    // Declared after the lock and so closed before it is released, since closing also uses the
    // shared handle.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(file, index, 0), zip_fclose);
    // The size passed the limit in `ListEntries`, which bounds this allocation.
    std::string bytes(size, '\0');
    // Only a read past the end compares the checksum. It also finds an entry that holds more than it declared.
    char beyond = 0;
    const bool whole = entry && zip_fread(entry.get(), bytes.data(), size) == std::int64_t(size) &&
                       zip_fread(entry.get(), &beyond, 1) == 0;
    if (!whole) return Failure{fmt::format("The entry {} is damaged.", name)};
    return bytes;
}

Result<> Archive::Verify() const {
    // `Read` takes the lock anew for each entry, so other threads can read in between.
    for (const auto& [name, entry] : entries)
        if (const Result<std::string> bytes = Read(name); !bytes) return Failure{bytes.Error()};
    return {};
}

} // namespace Engine
