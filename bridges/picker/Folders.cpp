/*
 * Lists one folder for a picker and offers places to start from. ListFolder walks the directory
 * once and hands each entry to Describe, which turns it into a FolderEntry or drops it; what is
 * left is sorted at the end.
 */
#include "bridges/picker/Folders.h"

#include "bridges/PlatformFilePicker.h"

namespace Platform::Bridges {
namespace {

using Kind = FolderEntry::Kind;

std::optional<FolderEntry> Describe(const std::filesystem::directory_entry& entry,
                                    const std::vector<std::string>& mimeTypes) {
    if (entry.path().filename().string().starts_with('.')) return {};
    std::error_code error;
    if (entry.is_directory(error)) return FolderEntry{entry.path(), Kind::Folder};

    // An entry whose kind cannot be read gets here as if it were a file; a dangling link is then
    // dropped when its size fails.
    const std::string type = PlatformFilePicker::ResolveMimeType(TrimStart(entry.path().extension().string(), "."));
    const auto matches = [&](const std::string& pattern) { return type.starts_with(TrimEnd(pattern, "*")); };
    if (!std::ranges::any_of(mimeTypes, matches)) return {};
    const std::uintmax_t size = entry.file_size(error);
    if (error) return {};
    return FolderEntry{entry.path(), type.starts_with("video/") ? Kind::Video : Kind::Picture, size};
}

} // namespace

std::optional<std::vector<FolderEntry>> ListFolder(const Files::Path& folder,
                                                   const std::vector<std::string>& mimeTypes) {
    std::error_code error;
    std::vector<FolderEntry> entries;
    // A failed increment also ends the walk, so the error is checked afterwards and a partial list
    // is thrown away.
    for (std::filesystem::directory_iterator walk(folder, error), end; !error && walk != end; walk.increment(error)) {
        if (auto entry = Describe(*walk, mimeTypes)) entries.push_back(std::move(*entry));
    }
    if (error) return {};
    // False sorts before true, which puts folders first; the paths share their parent, so
    // comparing them compares names.
    std::ranges::sort(entries, {}, [](const FolderEntry& entry) {
        return std::pair(entry.kind != Kind::Folder, ToLower(entry.path.native()));
    });
    return entries;
}

Files::Path HomeFolder() {
    const char* home = std::getenv("HOME");
    // An unset and an empty HOME both give the root.
    return home && *home ? home : "/";
}

std::vector<Shortcut> Shortcuts() {
    const Files::Path home = HomeFolder();
    std::vector<Shortcut> shortcuts{{"Home", "house", home},
                                    {"Pictures", "image", home / "Pictures"},
                                    {"Videos", "video", home / "Videos"},
                                    {"Downloads", "download", home / "Downloads"},
                                    {"Computer", "layers", "/"}};
    std::erase_if(shortcuts, [](const Shortcut& shortcut) { return !Files::Exists(shortcut.path); });
    return shortcuts;
}

} // namespace Platform::Bridges
