#pragma once

// Everything that a screen needs of the platform's services.

#include "core/services/PlatformLogger.h"
#include "core/services/PlatformUtils.h"
#include "core/services/api/ApiManager.h"
#include "core/services/api/SupportChatRepository.h"
#include "core/services/auth/SecureAuthStorage.h"
#include "core/services/auth/UserSession.h"
#include "core/services/realtime/PlatformSocketIOManager.h"
