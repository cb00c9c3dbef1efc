/*
 * Owns the realtime connection and hands its sockets to the notification, jackpot, feature and
 * support chat parts. Connect opens it with a token, HandleConnected starts the pings and asks for
 * the first data, and Teardown closes it. A loss, noticed by the socket or by the watchdog, shows
 * a popup and sets wasLost, which makes the next successful connect refresh the profile.
 * Disconnect is the deliberate end and forgets that history. An authentication error or a new
 * access token leads to a new connection.
 */
#include "core/services/realtime/PlatformSocketIOManager.h"

#include "core/launch/IGameLauncherManager.h"
#include "core/services/api/ApiManager.h"
#include "core/services/auth/UserSession.h"
#include "core/ui/IErrorPopup.h"
#include "core/ui/IUIManager.h"
#include "engine/content/SceneLoad.h"
#include "engine/os/Device.h"
#include "engine/scene/Application.h"

#include <algorithm>

namespace Platform::Core {
namespace {

bool isApplicationQuitting = false;
// The flag is a static and outlives the manager; left set, it would make Instance return null
// after a new start in the same process.
const StartupHook resetStatics{StartupPhase::ResetStatics, [] { isApplicationQuitting = false; }};

// Goes by the text alone, anywhere in the message and in any case: "Error: JWT expired" matches
// "jwt expired".
bool IsAuthenticationError(std::string_view message) {
    static constexpr std::string_view signs[] = {"Authentication", "Session expired", "jwt expired", "Unauthorized"};
    return std::ranges::any_of(signs, [&](std::string_view sign) { return ContainsIgnoreCase(message, sign); });
}

// With neither service registered nothing is shown, and onConfirm does not run.
void ShowPopup(const std::string& title, const std::string& message, std::function<void()> onConfirm,
               const std::string& buttonText, bool showCloseButton) {
    if (const auto ui = PlatformContainer::TryResolveService<IUIManager>()) {
        ui->ShowError(title, message, std::move(onConfirm), buttonText, showCloseButton);
    } else if (const auto popup = PlatformContainer::TryResolveService<IErrorPopup>()) {
        popup->ShowError(title, message, std::move(onConfirm), buttonText, showCloseButton);
    }
}

void LogOut() {
    if (const auto ui = PlatformContainer::TryResolveService<IUIManager>()) {
        ui->ExecuteLogout();
        return;
    }
    if (const Ref<UserSession> session = UserSession::Instance()) session->Clear();
    SceneLoad::Start("LoginScene");
}

} // namespace

Ref<PlatformSocketIOManager> PlatformSocketIOManager::Instance() {
    // Keeps a late caller from creating a new manager during shutdown, so callers have to expect
    // null.
    if (isApplicationQuitting) return nullptr;
    if (HasInstance()) return Singleton::Instance();
    return Scene::Persistent().Root().AddChild("PlatformSocketIOManager").Add<PlatformSocketIOManager>();
}

bool PlatformSocketIOManager::HasInstance() { return !isApplicationQuitting && Singleton::Instance(); }

void PlatformSocketIOManager::Awake() {
    Singleton::Awake();
    // A duplicate must not subscribe, or each new token would be handled twice.
    if (!IsInstance()) return;
    UserSession::OnAccessTokenUpdated.Add(this, &PlatformSocketIOManager::TakeOverToken);
    watchdog.onLost.Add(this, [this] {
        // Calls Teardown and not Disconnect, which would clear wasLost and hasConnectedOnce again.
        // The popup is shown from here because closing the connection does not lead to
        // HandleDisconnected.
        wasLost = true;
        Teardown();
        ShowConnectionLost();
    });
}

void PlatformSocketIOManager::OnDestroy() {
    // Set before the teardown, so that a Connect from here on returns at once.
    isDestroyed = true;
    Teardown();
    Singleton::OnDestroy();
}

void PlatformSocketIOManager::OnApplicationQuit() {
    isApplicationQuitting = true;
    isDestroyed = true;
    Teardown();
}

void PlatformSocketIOManager::OnApplicationFocus(bool focused) {
    // Time away counts just for a link that was up when focus went. FocusGained needs no such
    // check, as it returns when no watch was started.
    if (focused) watchdog.FocusGained();
    else if (IsConnected()) watchdog.FocusLost();
}

void PlatformSocketIOManager::Connect(std::string token) {
    if (isDestroyed) return;
    if (const Ref<UserSession> session = UserSession::Instance(); session && token.empty()) token = session->Token();
    if (token.empty()) {
        Link::Warn("Cannot connect: Token is null or empty. Authenticate first.");
        return;
    }
    if (IsConnected() || isConnecting) {
        // The same token keeps the present link, so repeated calls do no harm; a different one
        // replaces it.
        if (token == activeToken) {
            Link::Debug("Already connected or connecting to /{}", targetNamespace);
            return;
        }
        Link::Debug("New authentication token detected. Tearing down existing connection...");
    }
    // Has to come before the next two lines, since it clears both the token and isConnecting. It
    // also ends an old connection that may still be trying to reconnect by itself.
    Teardown();
    activeToken = std::move(token);
    isConnecting = true;
    OpenConnection();
}

void PlatformSocketIOManager::OpenConnection() {
    const std::string url = ApiConfigTable::Active().RealtimeUrl();
    Link::Debug("Connecting to {} on namespace '/{}'...", url, targetNamespace);
    // The intent is "login" until a connect has succeeded or a token was renewed, then "resume",
    // until Disconnect resets it. The document is copied into the connection, so a changed token
    // needs a new connection to reach the server.
    const Json auth{
        {"token", activeToken}, {"deviceId", Device::Identifier()}, {"intent", hasConnectedOnce ? "resume" : "login"}};
    connection = SocketConnection(this, url,
                                  {.auth = [auth] { return auth; },
                                   .connectTimeout = 6,
                                   .reconnection = true,
                                   .reconnectionDelay = 2,
                                   .reconnectionDelayMax = 8});

    // All handlers are registered before Open, so that no early event is missed.
    featureSocket = connection.Of(targetNamespace);
    featureSocket.OnConnect(this, &PlatformSocketIOManager::HandleConnected);
    featureSocket.OnDisconnect(this, &PlatformSocketIOManager::HandleDisconnected);
    featureSocket.OnError(this, &PlatformSocketIOManager::HandleError);
    featureSocket.On("pong", &watchdog, &LinkWatchdog::ReceivePong);
    featureSocket.On("balancesync", this, &PlatformSocketIOManager::HandleBalanceSync);
    featureSocket.On("ANOTHER_DEVICE_CONNECTED", this, &PlatformSocketIOManager::HandleAnotherDevice);
    NotificationFeed::Attach(featureSocket);
    JackpotFeed::Attach(featureSocket);
    FeatureChannel::Attach(featureSocket);

    const Socket chat = connection.Of(SupportChatNamespace);
    SupportChatChannel::Attach(chat);
    // The chat shares the connection and its token, so an authentication error here renews the
    // token for both namespaces. Other chat errors are not handled at this point.
    chat.OnError(this, [this](const std::string& message) {
        if (IsAuthenticationError(message)) RefreshTokenAndReconnect();
    });
    connection.Open();
}

void PlatformSocketIOManager::Disconnect() {
    if (isDestroyed) return;
    // Makes the outcome of a token refresh still under way count for nothing; otherwise it would
    // open the link again.
    isRefreshingSocketToken = false;
    hasConnectedOnce = false;
    wasLost = false;
    Link::Debug("Disconnecting platform socket...");
    Teardown();
}

// A closed connection calls no handler and leaves every socket handle inert, so nothing of it can arrive later.
void PlatformSocketIOManager::Teardown() {
    isConnecting = false;
    // The Reconnect button then passes an empty token, for which Connect takes the session's
    // current one.
    activeToken.clear();
    NotificationFeed::Detach();
    JackpotFeed::Detach();
    watchdog.Stop();
    connection.Close();
}

void PlatformSocketIOManager::JoinAsPlayer() {
    const Ref<UserSession> session = UserSession::Instance();
    // Without a user id the join is left out, but the counts are still asked for.
    if (session && !session->UserId().empty()) Emit("join", session->UserId());
    Emit("get-notification-counts");
}

// Runs again after each automatic reconnection, so the join and the requests are repeated for the
// new link. OnConnected comes last: its listeners find the pings running and the join already
// sent.
void PlatformSocketIOManager::HandleConnected() {
    isConnecting = false;
    hasConnectedOnce = true;
    Link::Debug(PlatformLogger::LogSuccess, "Connected to /{} successfully.", targetNamespace);
    if (const auto ui = PlatformContainer::TryResolveService<IUIManager>()) ui->HideError();
    watchdog.StartPinging(featureSocket);
    JoinAsPlayer();
    RequestJackpot();
    RequestJackpotPreview();
    RequestJackpotWinners();
    RefreshProfileAfterLoss();
    OnConnected.Raise();
}

// The balance pushes of the time without a link never came, and a profile asked for meanwhile may have failed: the
// balance shown is the one from before the loss until the profile is read again.
void PlatformSocketIOManager::RefreshProfileAfterLoss() {
    // Cleared on reading, so one loss leads to at most one refresh, and later connects without a
    // loss skip it.
    if (!std::exchange(wasLost, false)) return;
    const Ref<UserSession> session = UserSession::Instance();
    if (!session || !session->IsAuthenticated()) return;
    Link::Debug("Connected again after a loss. Refreshing /users/me...");
    session->FetchUserMe();
}

void PlatformSocketIOManager::HandleDisconnected() {
    isConnecting = false;
    // Stops just the pings. The connection stays open for its own reconnection, and a running
    // watch on the time away goes on.
    watchdog.StopPinging();
    Link::Debug(PlatformLogger::LogWarning, "Disconnected from /{}.", targetNamespace);
    OnDisconnected.Raise();
    // Unless a listener has just closed the link on purpose.
    if (!connection) return;
    wasLost = true;
    ShowConnectionLost();
}

void PlatformSocketIOManager::HandleError(const std::string& error) {
    // The attempt is over, so the next `Connect` tries again even with the same token.
    isConnecting = false;
    const std::string message = FirstNotEmpty({error, "Unknown socket error"});
    Link::Write(PlatformLogger::LogError, "Socket Error on /{}: {}", targetNamespace, message);
    if (IsAuthenticationError(message)) {
        Link::Warn("Socket authentication failed or token expired. Attempting token refresh...");
        RefreshTokenAndReconnect();
    }
    // Raised for authentication errors too, after the refresh was started or the link was closed,
    // so a listener cannot count on a connection here.
    OnErrorReceived.Raise(message);
}

void PlatformSocketIOManager::HandleBalanceSync() {
    Link::Debug("Received balance sync event from socket. Refreshing /users/me...");
    // Raised before the profile is fetched: a listener that reads the balance now may still see
    // the old one.
    OnBalanceSyncReceived.Raise();
    if (const Ref<UserSession> session = UserSession::Instance()) session->FetchUserMe();
}

void PlatformSocketIOManager::HandleAnotherDevice(const SocketMessage& event) {
    const std::string message = FirstNotEmpty(
        {Link::Argument(event)["message"].AsString(), "You have been logged out because another device connected."});
    Link::Warn("[EVENT] ANOTHER_DEVICE_CONNECTED: {}", message);
    const auto launcher = PlatformContainer::TryResolveService<IGameLauncherManager>();
    if (launcher && launcher->IsInGame()) {
        PlatformLogger::Log(Link::Tag, "Player is inside a game. Terminating active game sockets immediately.");
        launcher->TerminateActiveGameSockets();
    }
    // Comes before the popup, so that automatic reconnection cannot bring the link back while the
    // player has yet to confirm. The session itself lasts until LogOut runs.
    Disconnect();
    OnAnotherDeviceConnected.Raise(message);
    // Without a close button, OK is the choice offered, and it leads to LogOut.
    ShowPopup("Logged Out", message, LogOut, "OK", false);
}

void PlatformSocketIOManager::RefreshTokenAndReconnect() {
    // Both namespaces can report the same expired token; the second report finds the refresh
    // running and returns.
    if (isRefreshingSocketToken) return;
    const Ref<ApiManager> api = ApiManager::Instance();
    const Ref<UserSession> session = UserSession::Instance();
    // Without a saved refresh session no new token can be had, so the link is closed and not
    // retried with the old one.
    if (!api || !session || !session->HasSavedRefreshSession()) {
        Disconnect();
        return;
    }
    // A `Disconnect` in the meantime clears the flag, and the outcome then no longer concerns the link.
    isRefreshingSocketToken = true;
    api->RefreshAccessToken().Then(
        this,
        [this](const std::string& token) {
            // The flag is cleared before Connect, so that a later authentication error can start
            // another refresh.
            if (!std::exchange(isRefreshingSocketToken, false)) return;
            hasConnectedOnce = true;
            // If TakeOverToken has already begun to connect with this token, Connect finds it
            // active and returns.
            Connect(token);
        },
        [this] {
            if (isRefreshingSocketToken) Disconnect();
        });
}

void PlatformSocketIOManager::TakeOverToken(const std::string& token) {
    // A new token replaces a link that is up or being opened; it does not open one that is down.
    // The comparison with activeToken avoids a needless reconnect.
    if (token.empty() || token == activeToken || !(IsConnected() || isConnecting)) return;
    Link::Debug("Access token updated; reconnecting socket with fresh token.");
    hasConnectedOnce = true;
    Connect(token);
}

void PlatformSocketIOManager::ShowConnectionLost() {
    // The popup can outlive the manager, hence the check before use. If the link has come back by
    // itself with the same token, Connect leaves it as it is.
    const auto reconnect = [link = Ref(this)] {
        if (link) link->Connect(link->activeToken);
    };
    ShowPopup("Connection Lost", "Lost connection to the platform server. Please check your internet connection.",
              reconnect, "Reconnect", true);
}

} // namespace Platform::Core
