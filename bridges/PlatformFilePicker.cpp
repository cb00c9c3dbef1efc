/*
 * Asks the installed handler for paths, then turns each path into a checked, loaded file. A
 * refused file is explained in a toast and left out, while the others go on. `PickFiles` completes
 * at once with no files when no picker opens; otherwise completion waits for the handler's
 * callback.
 */
#include "bridges/PlatformFilePicker.h"

#include "bridges/PlatformNativeToast.h"
#include "engine/Engine.h"

namespace Platform::PlatformFilePicker {
namespace {

using namespace Engine;

/// Its keys are the allowed extensions.
const std::map<std::string, std::string> ExtensionToMimeMap{
    {"png", "image/png"},       {"jpg", "image/jpeg"},       {"jpeg", "image/jpeg"}, {"gif", "image/gif"},
    {"webp", "image/webp"},     {"svg", "image/svg+xml"},    {"avif", "image/avif"}, {"heic", "image/heic"},
    {"bmp", "image/bmp"},       {"mp4", "video/mp4"},        {"webm", "video/webm"}, {"ogg", "video/ogg"},
    {"mov", "video/quicktime"}, {"mkv", "video/x-matroska"},
};

// Returns `nullopt` so that `ReadFile` can explain and leave in one statement; other callers
// ignore it. Three seconds is above the toast's threshold of 2.5, so refusals stay for the long
// time.
std::nullopt_t Refuse(const std::string& reason) {
    PlatformNativeToast::Show(reason, 3);
    return std::nullopt;
}

std::optional<PickedFileData> ReadFile(const Files::Path& path) {
    std::error_code error;
    // The size is checked before reading, so a file over the limit is never loaded into memory.
    // With the error code, a missing file gives a toast and not an exception.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return Refuse("Selected file could not be read.");

    const std::string name = path.filename();
    std::string extension;
    if (!TryValidateExtension(name, extension)) return Refuse("File '" + name + "' is not supported.");
    if (size < 1) return Refuse("File '" + name + "' is empty.");
    if (size > MaxFileSizeBytes) return Refuse("File '" + name + "' is larger than 50 MB.");

    Result<std::string> bytes = Files::Read(path);
    if (!bytes) {
        Log::Warning("Failed reading '{}': {}", name, bytes.Error());
        return Refuse("Failed to read '" + name + "'.");
    }
    // The size is that of the bytes really read. Braced values are evaluated from left to right,
    // so it is taken before the bytes are moved away.
    return PickedFileData{name, ResolveMimeType(extension), std::ssize(*bytes), std::move(*bytes)};
}

std::vector<PickedFileData> ReadFiles(const std::vector<std::string>& paths, int maxSelectable) {
    // Too many paths do not void the pick: the first `maxSelectable` are still read.
    if (std::ssize(paths) > maxSelectable) {
        Refuse(fmt::format("You can only attach up to {0} files.", MaxAttachmentsPerMessage));
    }
    std::vector<PickedFileData> files;
    for (int index = 0; index < std::min(int(paths.size()), maxSelectable); ++index) {
        if (auto file = ReadFile(paths[index])) files.push_back(std::move(*file));
    }
    return files;
}

} // namespace

void PickFiles(Owner owner, int remainingSlots, std::function<void(std::vector<PickedFileData>)> onComplete) {
    // Each pick carries its own callback and limit, so one that is refused leaves an open one alone.
    const auto onPicked = [=](const std::vector<std::string>& paths) {
        if (owner) onComplete(ReadFiles(paths, std::min(remainingSlots, MaxAttachmentsPerMessage)));
    };
    if (remainingSlots <= 0) {
        Refuse(fmt::format("Maximum {0} attachments allowed per message.", MaxAttachmentsPerMessage));
    } else if (!NativePickerHandler) {
        Refuse("File picker plugin is not initialized.");
    } else if (!NativePickerHandler({"image/*", "video/*"}, onPicked)) {
        Refuse("Unable to open file picker.");
    } else {
        // The handler has taken the callback and may even have run it already, so falling through
        // would complete twice.
        return;
    }
    onComplete({});
}

bool TryValidateExtension(std::string_view fileName, std::string& extension) {
    const std::size_t dot = fileName.rfind('.');
    // "Photo.JPG" gives "jpg", and only the part after the last dot counts. A name without a dot
    // gives an empty extension, which is not in the map.
    extension = dot == std::string_view::npos ? "" : ToLower(fileName.substr(dot + 1));
    return ExtensionToMimeMap.contains(extension);
}

std::string ResolveMimeType(std::string_view extension, std::string_view browserType) {
    const auto known = ExtensionToMimeMap.find(ToLower(extension));
    // The map wins over the browser's type, which serves only for extensions that the map lacks.
    if (known != ExtensionToMimeMap.end()) return known->second;
    return browserType.empty() ? "application/octet-stream" : std::string(browserType);
}

} // namespace Platform::PlatformFilePicker
