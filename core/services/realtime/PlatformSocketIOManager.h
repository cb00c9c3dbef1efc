#pragma once

#include "core/services/Singleton.h"
#include "core/services/realtime/FeatureChannel.h"
#include "core/services/realtime/JackpotFeed.h"
#include "core/services/realtime/LinkWatchdog.h"
#include "core/services/realtime/NotificationFeed.h"
#include "core/services/realtime/ProgressRecords.h"
#include "core/services/realtime/SupportChatChannel.h"

namespace Platform::Core {

/// The lobby's one realtime connection to the platform server. This class connects, authenticates, takes over fresh
/// tokens and tells the player when the link is lost; what travels over it is its four other bases' business. Their
/// socket handlers need no owner, because the connection ends before they do.
///
/// A dropped transport is reconnected by itself. A link that the watchdog gave up stays down until `Connect`.
class PlatformSocketIOManager final : public Singleton<PlatformSocketIOManager>,
                                      public FeatureChannel,
                                      public NotificationFeed,
                                      public JackpotFeed,
                                      public SupportChatChannel {
public:
    /// After the player has joined and the first requests are sent.
    static inline Event<> OnConnected;
    static inline Event<> OnDisconnected;
    static inline Event<std::string> OnErrorReceived;
    static inline Event<std::string> OnAnotherDeviceConnected;
    /// The new balance follows in the session's profile.
    static inline Event<> OnBalanceSyncReceived;

    /// Makes the link at its first use. Empty once the application is quitting.
    static Ref<PlatformSocketIOManager> Instance();
    /// Never makes it.
    static bool HasInstance();

    /// An empty token means the session's. Nothing happens while that token is connected or connecting.
    void Connect(std::string token = {});
    /// Shows nothing, and the next `Connect` counts as a new sign-in.
    void Disconnect();
    bool IsConnected() const { return featureSocket.IsOpen(); }
    bool IsConnecting() const { return isConnecting; }
    const Socket& FeatureSocket() const { return featureSocket; }
    /// Tells the server whose news to send, and asks for the notification counts.
    void JoinAsPlayer();

    std::string targetNamespace = "features";
    LinkWatchdog watchdog;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }

    void OpenConnection();
    void Teardown();
    void HandleConnected();
    void HandleDisconnected();
    void HandleError(const std::string& message);
    void HandleBalanceSync();
    void HandleAnotherDevice(const SocketMessage& event);
    void RefreshTokenAndReconnect();
    void TakeOverToken(const std::string& token);
    void ShowConnectionLost();
    void RefreshProfileAfterLoss();

    SocketConnection connection;
    Socket featureSocket;
    std::string activeToken;
    bool isConnecting = false;
    bool isDestroyed = false;
    bool isRefreshingSocketToken = false;
    /// Since the last `Disconnect`; it makes the intent "resume", which does not count as another device.
    bool hasConnectedOnce = false;
    /// Lost (not closed on purpose) since the last connect: the next connect reads the profile again.
    bool wasLost = false;
};

} // namespace Platform::Core
