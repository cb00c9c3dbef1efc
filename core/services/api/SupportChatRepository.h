#pragma once

#include "bridges/PickedFileData.h"
#include "core/services/api/ApiCall.h"
#include "core/services/api/SupportChatRecords.h"

/// The support chat's calls over REST; its live traffic is `SupportChatChannel`'s. None shows the error popup, since
/// the chat panel tells its own failures. Times are ISO-8601 texts.
namespace Platform::Core::SupportChatRepository {

ApiCall<SupportConversationsResponse> GetConversations();
ApiCall<ConversationDetailResponse> GetConversationDetail(std::string_view conversationId,
                                                          std::string_view beforeTimestamp = {});
ApiCall<MessagesPageResponse> GetOlderMessages(std::string_view conversationId, std::string_view beforeTimestamp);
ApiCall<SendMessageRestResponse> SendMessageRest(std::string_view conversationId, std::string_view message,
                                                 const std::vector<std::string>& attachments = {});
ApiCall<ApiResponse> MarkReadRest(std::string_view conversationId, std::string_view upToIso);
ApiCall<ApiResponse> DeleteMessagesRest(std::string_view conversationId, const std::vector<std::string>& messageIds);
ApiCall<ApiResponse> SetDisappearingTimerRest(std::string_view conversationId, int timerSeconds);

/// Uploads the files one by one, skipping empty ones, and gives their public addresses, or the first failure as a
/// sentence for the player. Stopping the routine aborts the upload.
Task<Result<std::vector<std::string>>> UploadAttachmentsRoutine(std::vector<PickedFileData> files);

} // namespace Platform::Core::SupportChatRepository
