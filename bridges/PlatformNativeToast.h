#pragma once

#include <string_view>

/// Short notices that float over everything, games included, and never take the pointer. Like a device's own toasts
/// they stay upright in the window however the screens below are turned.
namespace Platform::PlatformNativeToast {

/// `duration` only chooses between a short toast and, above 2.5 seconds, a long one. An empty message shows nothing.
void Show(std::string_view message, float duration = 2);

} // namespace Platform::PlatformNativeToast
