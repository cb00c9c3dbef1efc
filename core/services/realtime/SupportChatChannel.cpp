/*
 * Turns the support chat's socket messages into typed static events, and the panel's calls into
 * socket messages. Incoming data passes through `ReadEvent`, which drops what it cannot read,
 * before an event is raised. Outgoing calls meet in `Send`, which checks the conversation id and
 * the connection. `Attach` has to supply the socket before either direction works.
 */
#include "core/services/realtime/SupportChatChannel.h"

#include "core/services/realtime/Link.h"
#include "engine/base/Log.h"

namespace Platform::Core {
namespace {

// Gives an empty result for a message without an argument, which is not logged, so callers must
// test it before use. The name of `T` marks the log lines.
template <class T> std::optional<T> ReadEvent(const SocketMessage& message) {
    const Json argument = Link::Argument(message);
    if (argument.IsNull()) return std::nullopt;
    const std::string name = TypeName(typeid(T).name());
    Log::Info("[SupportChat][Socket] {}: {}", name, MaskSecrets(message.Text()));
    return Link::Read<T>(argument, "[SupportChat] Failed to parse " + name);
}

// The handler keeps a reference to the event, so `to` must outlive the socket; the events passed
// below are static.
template <class T> void Relay(const Socket& socket, std::string_view event, const Event<T>& to) {
    socket.On(event, Forever(), [&to](const SocketMessage& message) {
        if (const auto record = ReadEvent<T>(message)) to.Raise(*record);
    });
}

} // namespace

// Handlers sit on the socket and not on the channel, so each newly opened socket has to come
// through here. They capture no channel, since they raise static events.
void SupportChatChannel::Attach(Socket opened) {
    socket = std::move(opened);
    socket.OnConnect(Forever(), [] {
        Link::Debug(PlatformLogger::LogSuccess, "Connected to /support-chat successfully.");
        OnSupportChatConnected.Raise();
    });
    socket.OnDisconnect(Forever(), [] {
        Link::Debug(PlatformLogger::LogWarning, "Disconnected from /support-chat.");
        OnSupportChatDisconnected.Raise();
    });
    // A transport error is logged and raises no event; `OnSupportChatError` is for errors the
    // server sends as "internal:error".
    socket.OnError(Forever(),
                   [](const std::string& message) { Link::Warn("[SupportChat] Transport error: {}", message); });

    Relay(socket, "internal:new-message", OnSupportChatNewMessage);
    Relay(socket, "internal:typing", OnSupportChatTyping);
    Relay(socket, "internal:presence", OnSupportChatPresence);
    Relay(socket, "internal:messages-deleted", OnSupportChatMessagesDeleted);
    Relay(socket, "internal:disappearing-updated", OnSupportChatDisappearingUpdated);
    // Not a `Relay`, because the code and message are also logged as a warning.
    socket.On("internal:error", Forever(), [](const SocketMessage& message) {
        const auto error = ReadEvent<ChatSocketErrorData>(message);
        if (!error) return;
        Link::Warn("[SupportChat] Error: {} - {}", error->code, error->message);
        OnSupportChatError.Raise(*error);
    });
}

// True means the event was handed to the socket, not that the server accepted it: no
// acknowledgement is requested.
bool SupportChatChannel::Send(std::string_view event, std::string_view conversationId, const Json& details) {
    if (conversationId.empty()) return false;
    if (!socket.IsOpen()) {
        Link::Debug(PlatformLogger::LogWarning, "[SupportChat] Cannot emit '{}' — socket not connected.", event);
        return false;
    }
    Json payload{{"conversationId", conversationId}};
    // The details lie beside the id, not below it: message "hi" for "c1" carries conversationId
    // "c1", message "hi" and an empty attachments list.
    for (const auto& [key, value] : details.Members()) payload.Set(key, value);
    Link::Debug("[SupportChat EMIT] '{}': {}", event, payload.Dump());
    socket.Emit(event, payload);
    return true;
}

// The result is dropped and nothing is queued, so a join made while offline is lost.
void SupportChatChannel::JoinSupportConversation(std::string_view conversationId) {
    Send("internal:join-conversation", conversationId);
}

void SupportChatChannel::LeaveSupportConversation(std::string_view conversationId) {
    Send("internal:leave-conversation", conversationId);
}

bool SupportChatChannel::SendSupportChatMessage(std::string_view conversationId, std::string_view message,
                                                const std::vector<std::string>& attachments) {
    return Send("internal:send-message", conversationId, {{"message", message}, {"attachments", attachments}});
}

void SupportChatChannel::MarkSupportChatRead(std::string_view conversationId, const std::optional<std::string>& upTo) {
    Send("internal:mark-read", conversationId, {{"upTo", upTo}});
}

void SupportChatChannel::SendSupportChatTyping(std::string_view conversationId, bool isTyping) {
    Send("internal:typing", conversationId, {{"isTyping", isTyping}});
}

bool SupportChatChannel::DeleteSupportChatMessages(std::string_view conversationId,
                                                   const std::vector<std::string>& messageIds) {
    // An empty list stops here, before the connection is looked at, and returns false.
    return !messageIds.empty() && Send("internal:delete-messages", conversationId, {{"messageIds", messageIds}});
}

bool SupportChatChannel::SetSupportChatDisappearing(std::string_view conversationId, int timer) {
    return Send("internal:set-disappearing", conversationId, {{"timer", timer}});
}

} // namespace Platform::Core
