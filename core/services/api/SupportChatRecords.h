#pragma once

// The support chat: its REST answers, and the events of its realtime channel.

#include "core/services/api/ApiResponse.h"

namespace Platform::Core {

struct SupportConversationData {
    std::string id;
    std::string rootName;
    std::string staffName;
    std::string lastMessageAt;
    std::string lastMessagePreview;
    int unreadCount = 0;
    bool counterpartOnline = false;
    int disappearingTimer = 0;
};
RECORD(SupportConversationData, id, rootName, staffName, lastMessageAt, lastMessagePreview, unreadCount,
       counterpartOnline, disappearingTimer)

struct ChatMessageData {
    std::string id;
    std::string conversationId;
    std::string senderId;
    std::string senderRole;
    std::string senderName;
    std::string message;
    /// The addresses of the attached files.
    std::vector<std::string> attachments;
    bool isBroadcast = false;
    std::string campaignId;
    std::string createdAt;
};
RECORD(ChatMessageData, id, conversationId, senderId, senderRole, senderName, message, attachments, isBroadcast,
       campaignId, createdAt)

struct ConversationDetailData {
    std::string id;
    std::vector<ChatMessageData> messages;
    bool hasMore = false;
    int unreadCount = 0;
};
RECORD(ConversationDetailData, id, messages, hasMore, unreadCount)

struct MessagesPageData {
    std::vector<ChatMessageData> messages;
    bool hasMore = false;
};
RECORD(MessagesPageData, messages, hasMore)

struct SupportConversationsResponse : ApiResponse {
    bool status = false;
    std::vector<SupportConversationData> data;
    bool chatEnabled = true;
};
DERIVED_RECORD(SupportConversationsResponse, ApiResponse, status, data, chatEnabled)

struct ConversationDetailResponse : ApiResponse {
    bool status = false;
    std::optional<ConversationDetailData> data;
};
DERIVED_RECORD(ConversationDetailResponse, ApiResponse, status, data)

struct MessagesPageResponse : ApiResponse {
    bool status = false;
    std::optional<MessagesPageData> data;
};
DERIVED_RECORD(MessagesPageResponse, ApiResponse, status, data)

struct SendMessageRestResponse : ApiResponse {
    bool status = false;
    std::optional<ChatMessageData> data;
};
DERIVED_RECORD(SendMessageRestResponse, ApiResponse, status, data)

struct S3PresignedUrlResponse : ApiResponse {
    std::string url;
    std::string key;
};
DERIVED_RECORD(S3PresignedUrlResponse, ApiResponse, url, key)

struct ChatTypingEventData {
    std::string userId;
    std::string conversationId;
    bool isTyping = false;
};
RECORD(ChatTypingEventData, userId, conversationId, isTyping)

struct ChatPresenceEventData {
    std::string userId;
    bool online = false;
};
RECORD(ChatPresenceEventData, userId, online)

struct ChatMessagesDeletedEventData {
    std::string conversationId;
    std::vector<std::string> messageIds;
    std::string deletedBy;
};
RECORD(ChatMessagesDeletedEventData, conversationId, messageIds, deletedBy)

struct ChatDisappearingEventData {
    std::string conversationId;
    int timer = 0;
    std::string setBy;
    std::string setAt;
};
RECORD(ChatDisappearingEventData, conversationId, timer, setBy, setAt)

struct ChatSocketErrorData {
    std::string message;
    std::string code;
};
RECORD(ChatSocketErrorData, message, code)

} // namespace Platform::Core
