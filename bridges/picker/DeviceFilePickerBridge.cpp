/*
 * Connects the picker's handler to the file dialog and lets only one dialog be open at a time.
 */
#include "bridges/picker/DeviceFilePickerBridge.h"

#include "bridges/picker/FileDialog.h"

namespace Platform::Bridges::DeviceFilePickerBridge {

static const StartupHook startUp{StartupPhase::BeforeFirstScene, Register};

void Register() { PlatformFilePicker::NativePickerHandler = PickMultipleFiles; }

bool PickMultipleFiles(const std::vector<std::string>& mimeTypes, PlatformFilePicker::PathsCallback onPicked) {
    // False makes `PickFiles` refuse and complete the new request, while the open dialog keeps its
    // own callback.
    if (FileDialog::IsOpen()) return false;
    FileDialog::Open(mimeTypes, std::move(onPicked));
    return true;
}

} // namespace Platform::Bridges::DeviceFilePickerBridge
