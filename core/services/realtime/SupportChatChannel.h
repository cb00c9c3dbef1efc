#pragma once

#include "core/services/api/SupportChatRecords.h"
#include "engine/net/SocketIO.h"

namespace Platform::Core {

/// The support chat's live traffic, on the link's second namespace. It remembers no conversation: after every
/// `OnSupportChatConnected` the panel joins again. Nothing is sent for an empty conversation id or without a
/// connection; where there is a result, it tells whether the event went out.
class SupportChatChannel {
public:
    static constexpr std::string_view SupportChatNamespace = "/support-chat";

    static inline Event<> OnSupportChatConnected;
    static inline Event<> OnSupportChatDisconnected;
    static inline Event<ChatMessageData> OnSupportChatNewMessage;
    static inline Event<ChatTypingEventData> OnSupportChatTyping;
    static inline Event<ChatPresenceEventData> OnSupportChatPresence;
    static inline Event<ChatMessagesDeletedEventData> OnSupportChatMessagesDeleted;
    static inline Event<ChatDisappearingEventData> OnSupportChatDisappearingUpdated;
    static inline Event<ChatSocketErrorData> OnSupportChatError;

    bool IsSupportChatConnected() const { return socket.IsOpen(); }

    void JoinSupportConversation(std::string_view conversationId);
    void LeaveSupportConversation(std::string_view conversationId);
    bool SendSupportChatMessage(std::string_view conversationId, std::string_view message,
                                const std::vector<std::string>& attachments = {});
    void MarkSupportChatRead(std::string_view conversationId, const std::optional<std::string>& upTo = {});
    void SendSupportChatTyping(std::string_view conversationId, bool isTyping);
    bool DeleteSupportChatMessages(std::string_view conversationId, const std::vector<std::string>& messageIds);
    bool SetSupportChatDisappearing(std::string_view conversationId, int timer);

protected:
    void Attach(Socket opened);

private:
    bool Send(std::string_view event, std::string_view conversationId, const Json& details = {});

    Socket socket;
};

} // namespace Platform::Core
