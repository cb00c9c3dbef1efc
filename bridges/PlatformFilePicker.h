#pragma once

#include "bridges/PickedFileData.h"
#include "engine/base/Object.h"

#include <functional>
#include <string_view>
#include <vector>

/// Lets the player choose pictures and videos to attach, and checks and reads them. Whatever is refused is explained
/// in a toast.
namespace Platform::PlatformFilePicker {

inline constexpr int MaxAttachmentsPerMessage = 5;
inline constexpr std::int64_t MaxFileSizeBytes = 50 * 1024 * 1024;

using PathsCallback = std::function<void(const std::vector<std::string>& paths)>;
/// Opens the device's picker for MIME patterns such as "image/*". False when it is busy; the callback is then dropped.
inline std::function<bool(const std::vector<std::string>& mimeTypes, PathsCallback onPicked)> NativePickerHandler;

/// `onComplete` runs exactly once, also with no files, unless `owner` is gone by then.
void PickFiles(Engine::Owner owner, int remainingSlots, std::function<void(std::vector<PickedFileData>)> onComplete);

/// Gives the extension in small letters without its dot, and whether such a file may be attached.
bool TryValidateExtension(std::string_view fileName, std::string& extension);
std::string ResolveMimeType(std::string_view extension, std::string_view browserType = {});

} // namespace Platform::PlatformFilePicker
