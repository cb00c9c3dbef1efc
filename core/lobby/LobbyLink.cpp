/*
 * Gives the lobby its access to the realtime link and sends requests over it only while it is
 * connected, so callers need no checks of their own.
 */
#include "core/lobby/LobbyLink.h"

#include "core/services/auth/UserSession.h"

namespace Platform::Core::LobbyLink {
namespace {

void RequestCountsIfMissing(PlatformSocketIOManager& link) {
    if (!link.CurrentNotificationCounts()) link.Emit("get-notification-counts");
}

} // namespace

Ref<PlatformSocketIOManager> Existing() {
    // Asks HasInstance first, so that looking for the link does not make one.
    return PlatformSocketIOManager::HasInstance() ? PlatformSocketIOManager::Instance() : nullptr;
}

Ref<PlatformSocketIOManager> Connected() {
    const auto link = Existing();
    return link && link->IsConnected() ? link : nullptr;
}

void Reconnect() {
    const auto link = PlatformSocketIOManager::Instance();
    const auto user = UserSession::Instance();
    if (link && !link->IsConnected() && user && user->IsAuthenticated()) link->Connect(user->Token());
}

void RequestWhatIsMissing() {
    const auto link = Connected();
    if (!link) return;
    if (!link->CurrentJackpotPool()) link->RequestJackpot();
    RequestCountsIfMissing(*link);
}

void HandleSocketConnected() {
    const auto link = Connected();
    if (!link) return;
    // Asked for even when a pool is known, unlike in RequestWhatIsMissing; the counts are still
    // requested only if missing.
    link->RequestJackpot();
    RequestCountsIfMissing(*link);
}

} // namespace Platform::Core::LobbyLink
