#pragma once

#include "core/services/realtime/PlatformSocketIOManager.h"

namespace Platform::Core {

struct TaskIdPayload {
    std::string taskId;
};
RECORD(TaskIdPayload, taskId)

/// Asks for a completed daily task's reward. Without a connection the claim is dropped and `onAnswer` never runs.
inline void ClaimDailyTask(const std::string& taskId, Owner owner,
                           std::function<void(const std::optional<SocketClaimResponse>&)> onAnswer) {
    PlatformSocketIOManager::Instance()->EmitWithAck<SocketClaimResponse>("claim-daily-task", TaskIdPayload{taskId},
                                                                          std::move(owner), std::move(onAnswer));
}

} // namespace Platform::Core
