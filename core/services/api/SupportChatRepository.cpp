#include "core/services/api/SupportChatRepository.h"

#include "core/services/api/ApiManager.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"

#include <fmt/core.h>

namespace Platform::Core::SupportChatRepository {
namespace {

constexpr const char* Unavailable = "ApiManager is unavailable.";
constexpr double UploadTimeoutSeconds = 60;

template <class Response> ApiCall<Response> Send(ApiRequest row) {
    const Ref<ApiManager> api = ApiManager::Instance();
    if (!api) return ApiCall<Response>::Failed({0, Unavailable});
    return api->SendRequest<Response>(std::move(row), false);
}

template <class Response> ApiCall<Response> SupportChatApiRequest(ApiRequest row) {
    row.isSupportChat = true;
    return Send<Response>(std::move(row));
}

Endpoint Conversation(std::string_view id, const std::string& rest = {}) {
    return {"support/conversations/{}" + rest, id};
}

/// The storage service writes its `error` as a plain text.
Result<std::shared_ptr<ApiResponse>> ParsePresignAnswer(std::string_view text) {
    const Json answer = Json::Parse(text).ValueOr(nullptr);
    if (!answer["error"].IsString()) return ApiRequestFor<S3PresignedUrlResponse>::Parse(text);
    const auto response = std::make_shared<S3PresignedUrlResponse>();
    response->error = ApiError{0, answer["error"].AsString()};
    return std::shared_ptr<ApiResponse>(response);
}

ApiCall<S3PresignedUrlResponse> Presign(const PickedFileData& file) {
    const std::string key = fmt::format("support/qx/{}/{}_{}", ApiConfigTable::Active().ContentFolder(),
                                        Clock::Now().time_since_epoch().count(),
                                        Replace(FirstNotEmpty({file.fileName, "attachment"}), " ", "_"));
    const std::string path =
        fmt::format("s3/generate-presigned-url?filename={}&mimeType={}&bucketName=features&fileSize={}",
                    Url::EscapeQueryValue(key), Url::EscapeQueryValue(file.mimeType), file.fileSize);
    return Send<S3PresignedUrlResponse>({.name = "GenerateS3PresignedUrlRequest",
                                         .method = "GET",
                                         .endpoint = path,
                                         .getResponse = ParsePresignAnswer});
}

Task<Result<std::string>> Upload(PickedFileData file) {
    const ApiResult<S3PresignedUrlResponse> target = co_await Presign(file);
    if (target.data.url.empty() || target.data.key.empty()) {
        co_return Failure{FirstNotEmpty(
            {target.error ? target.error->message : "", "Failed to prepare upload for '" + file.fileName + "'."})};
    }
    HttpRequest put;
    put.method = "PUT";
    put.url = target.data.url;
    put.headers = {{"Content-Type", file.mimeType}};
    put.body = std::move(file.bytes);
    put.timeout = UploadTimeoutSeconds;
    const Object whileRunning;
    const HttpResponse response = co_await Http::Send(whileRunning, std::move(put));
    if (!response.IsSuccess()) {
        co_return Failure{fmt::format("Upload failed for '{}' (HTTP {}).", file.fileName, response.status)};
    }
    co_return ApiConfigTable::Active().CloudFrontBaseUrl() + TrimStart(target.data.key, "/");
}

} // namespace

ApiCall<SupportConversationsResponse> GetConversations() {
    return SupportChatApiRequest<SupportConversationsResponse>(
        {"GetSupportConversationsRequest", "GET", "support/conversations?staffRole=player"});
}

ApiCall<ConversationDetailResponse> GetConversationDetail(std::string_view conversationId,
                                                          std::string_view beforeTimestamp) {
    const Endpoint path = Conversation(conversationId).With("before", beforeTimestamp);
    return SupportChatApiRequest<ConversationDetailResponse>({"GetSupportConversationDetailRequest", "GET", path});
}

ApiCall<MessagesPageResponse> GetOlderMessages(std::string_view conversationId, std::string_view beforeTimestamp) {
    const Endpoint path = Conversation(conversationId, "/messages").With("before", beforeTimestamp);
    return SupportChatApiRequest<MessagesPageResponse>({"GetSupportOlderMessagesRequest", "GET", path});
}

ApiCall<SendMessageRestResponse> SendMessageRest(std::string_view conversationId, std::string_view message,
                                                 const std::vector<std::string>& attachments) {
    const Json body{{"message", message}, {"attachments", attachments}};
    return SupportChatApiRequest<SendMessageRestResponse>(
        {"SendSupportMessageRestRequest", "POST", Conversation(conversationId, "/messages"), body});
}

ApiCall<ApiResponse> MarkReadRest(std::string_view conversationId, std::string_view upToIso) {
    const Json body{{"upTo", upToIso.empty() ? Json() : Json(upToIso)}};
    return Send<ApiResponse>(
        {"MarkSupportConversationReadRequest", "POST", Conversation(conversationId, "/read"), body});
}

ApiCall<ApiResponse> DeleteMessagesRest(std::string_view conversationId, const std::vector<std::string>& messageIds) {
    const Endpoint path = Conversation(conversationId, "/messages");
    return Send<ApiResponse>({"DeleteSupportMessagesRestRequest", "DELETE", path, {{"messageIds", messageIds}}});
}

ApiCall<ApiResponse> SetDisappearingTimerRest(std::string_view conversationId, int timerSeconds) {
    const Endpoint path = Conversation(conversationId, "/disappearing");
    return Send<ApiResponse>({"SetSupportDisappearingTimerRequest", "PATCH", path, {{"timer", timerSeconds}}});
}

Task<Result<std::vector<std::string>>> UploadAttachmentsRoutine(std::vector<PickedFileData> files) {
    std::vector<std::string> addresses;
    for (PickedFileData& file : files) {
        if (file.bytes.empty()) continue;
        const Result<std::string> address = co_await Upload(std::move(file));
        if (!address) co_return Failure{address.Error()};
        addresses.push_back(*address);
    }
    co_return addresses;
}

} // namespace Platform::Core::SupportChatRepository
