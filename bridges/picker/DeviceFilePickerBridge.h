#pragma once

#include "bridges/PlatformFilePicker.h"

/// Makes the file dialog the picker behind `PlatformFilePicker`.
namespace Platform::Bridges::DeviceFilePickerBridge {

/// Runs by itself at start-up.
void Register();
bool PickMultipleFiles(const std::vector<std::string>& mimeTypes, PlatformFilePicker::PathsCallback onPicked);

} // namespace Platform::Bridges::DeviceFilePickerBridge
