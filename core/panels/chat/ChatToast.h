#pragma once

#include "core/ui/UIManager.h"

namespace Platform::Core {

/// How the support chat tells the player of anything.
inline void ShowChatToast(const std::string& message) { UIManager::Instance()->ShowToast(message, 3); }

} // namespace Platform::Core
