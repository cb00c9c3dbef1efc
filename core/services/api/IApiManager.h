#pragma once

#include "core/services/api/AccountRecords.h"
#include "core/services/api/ApiCall.h"
#include "core/services/api/ApiRequest.h"
#include "core/services/api/FeatureRecords.h"
#include "core/services/api/GameRecords.h"
#include "core/services/api/ReportRecords.h"

namespace Platform::Core {

/// The platform's REST interface, one operation for each endpoint. A failure shows the "API Error" popup before the
/// caller hears of it, except where an operation is marked quiet.
class IApiManager {
public:
    template <class Response>
    ApiCall<Response> SendRequest(const ApiRequestFor<Response>& request, bool autoShowError = true) {
        return Send(request, autoShowError).Map([](const ApiResponsePtr& response) {
            return static_cast<const Response&>(*response);
        });
    }

    /// Quiet; gives the new access token. Callers at the same moment share one request. A refused refresh token is
    /// deleted, and with `triggerLogoutOnAuthFailure` the player is logged out.
    virtual ApiCall<std::string> RefreshAccessToken(bool triggerLogoutOnAuthFailure = true) = 0;

    /// On success `user` is present. The caller hands the answer to the session.
    ApiCall<LoginResponseData> Login(const LoginRequest& request);
    ApiCall<LoginResponseData> Signup(const SignupRequest& request);
    /// Quiet.
    ApiCall<ApiResponse> Logout();
    ApiCall<std::optional<UserMeData>> GetUserMe();
    ApiCall<std::optional<UserMeData>> UpdateAvatar(std::string_view userId, int avatarId);
    /// Quiet.
    ApiCall<ResetPasswordResponse> ResetPassword(std::string_view userId, const ResetPasswordPayload& passwords);
    ApiCall<ApiResponse> UpdatePreferredMusic(std::string_view preferredMusicId);

    ApiCall<std::optional<std::vector<PlatformGameData>>> GetPlatformGames();
    /// `autoShowError` off for a caller whose failure a later request tells, should that one fail too.
    ApiCall<std::optional<GamePlayData>> GetGamePlay(std::string_view gameSlug, bool autoShowError = true);
    ApiCall<FavoriteGameResponse> ToggleFavoriteGame(std::string_view userId, std::string_view gameId, bool isFavorite);

    ApiCall<std::optional<ReferralAdminConfigData>> GetReferralAdminConfig();
    ApiCall<std::optional<LeaderboardRankData>> GetLeaderboardRank(std::string_view userId);
    ApiCall<std::vector<LeaderboardHistoryItem>> GetLeaderboardHistory();
    ApiCall<std::optional<BonusSpinStatusData>> GetBonusSpinStatus(std::string_view userId);
    ApiCall<std::optional<TriggerBonusSpinData>> TriggerBonusSpin(std::string_view userId, std::string_view spinType);
    ApiCall<std::vector<CashbackRecordItem>> GetCashbackMe();
    ApiCall<std::optional<CashbackRulesData>> GetCashbackRules();
    ApiCall<std::optional<ClaimCashbackData>> ClaimCashback(std::string_view cashbackId);
    ApiCall<std::optional<PowerHourCurrentData>> GetPowerHourCurrent(bool includeSchedules = true);
    ApiCall<ApiResponse> OptInPowerHour();
    ApiCall<ApiResponse> OptOutPowerHour();
    /// Quiet.
    ApiCall<std::vector<BackgroundMusicData>> GetBackgroundMusic();

    /// The four reports are quiet.
    ApiCall<ApiPaginatedResponse<SessionRecordItem>> GetUserSessionsReport(int page = 1, int limit = 20);
    ApiCall<ApiPaginatedResponse<SpinRecordItem>> GetUserSpinsReport(int page = 1, int limit = 20);
    ApiCall<ApiPaginatedResponse<TransactionRecordItem>> GetUserTransactions(int page = 1, int limit = 20);
    ApiCall<ApiPaginatedResponse<BonusRecordItem>> GetUserBonusTransactions(int page = 1, int limit = 20);

protected:
    ~IApiManager() = default;
    virtual ApiCall<ApiResponsePtr> Send(const ApiRequest& request, bool autoShowError) = 0;
};

// Requests that their screens send themselves, through `SendRequest`.

ApiRequestFor<ComicScriptsResponse> ComicScriptsRequest();
ApiRequestFor<ApiResponse> BroadcastImpressionRequest(std::string_view broadcastId, std::string_view action);
ApiRequestFor<ApiResponse> ScheduledGlobalImpressionRequest(std::string_view campaignId, std::string_view action);
ApiRequestFor<ChangelogListResponse> ChangelogListRequest(std::string_view category = {}, int limit = 30);
ApiRequestFor<ChangelogUnreadCountResponse> ChangelogUnreadCountRequest();
ApiRequestFor<ApiResponse> ChangelogMarkReadRequest();

} // namespace Platform::Core
