// The routes of the REST interface, a row each: name, method, path, body.
#include "core/services/api/IApiManager.h"

#include <fmt/core.h>

namespace Platform::Core {
namespace {

// For calls that show no popup when they fail. The error still reaches `OnAnyApiError` and the
// caller.
constexpr bool Quiet = false;

// Hands back the full envelope, for callers that need more than `data`. The other helpers build on
// it, directly or through one another.
template <class Response> ApiCall<Response> Whole(IApiManager& api, ApiRequest row, bool autoShowError = true) {
    return api.SendRequest<Response>(std::move(row), autoShowError);
}

// Strips the envelope and hands on `data` alone. `Map` makes a second call that follows the first
// and passes a failure through unchanged, so the lambda sees only successes.
template <class T> ApiCall<T> Data(IApiManager& api, ApiRequest row, bool autoShowError = true) {
    return Whole<ApiDataResponse<T>>(api, std::move(row), autoShowError).Map([](const auto& whole) {
        return whole.data;
    });
}

// An answer can succeed without any `data`. The optional is empty then, so callers have to test
// the call and the value.
template <class T> ApiCall<std::optional<T>> One(IApiManager& api, ApiRequest row, bool autoShowError = true) {
    return Data<std::optional<T>>(api, std::move(row), autoShowError);
}

// Keeps the envelope because `meta` lies beside `data`. `path` must have no query of its own,
// since the "?" is added here: "/reports/spins/me" with page 2 and limit 20 becomes
// "/reports/spins/me?page=2&limit=20".
template <class Item>
ApiCall<ApiPaginatedResponse<Item>> Page(IApiManager& api, const char* name, const char* path, int page, int limit) {
    const std::string endpoint = fmt::format("{}?page={}&limit={}", path, page, limit);
    return Whole<ApiPaginatedResponse<Item>>(api, {name, "GET", endpoint}, Quiet);
}

ApiCall<LoginResponseData> SignIn(IApiManager& api, ApiRequest row) {
    // No token exists yet. It also keeps `CanRefresh` false, so a 401 for a wrong password is
    // reported and not answered with a refresh.
    row.requiresAuth = false;
    // The dereference relies on `LoginResponse::IsSuccessful()`, which refuses an answer without
    // `data`; a weaker test there would leave this reading an empty optional.
    return Whole<LoginResponse>(api, std::move(row)).Map([](const LoginResponse& whole) { return *whole.data; });
}

ApiCall<std::optional<UserMeData>> Profile(IApiManager& api, ApiRequest row) {
    // If the player leaves while the call is under way, it fails with a 401, so one player's
    // profile cannot end up in the session of the next.
    row.endsWithSession = true;
    return One<UserMeData>(api, std::move(row));
}

/// The scripts come bare, or wrapped in "data".
Result<std::shared_ptr<ApiResponse>> ParseComicScripts(std::string_view text) {
    // A parser may run on a worker thread, so this one uses nothing beyond its argument and the
    // records it makes.
    const Result<Json> answer = Json::Parse(text);
    if (!answer) return Failure{answer.Error()};
    // Unless "data" is an object, the whole answer is taken as the scripts, so a missing or null
    // "data" means the bare form.
    const Json& source = (*answer)["data"].IsObject() ? (*answer)["data"] : *answer;
    const auto scripts = source.As<decltype(ComicScriptsResponse::scripts)>();
    if (!scripts) return Failure{scripts.Error()};
    const auto response = std::make_shared<ComicScriptsResponse>();
    // The bare form has no flag to read, so it is set by hand and `IsSuccessful()` passes.
    response->success = true;
    response->scripts = *scripts;
    return std::shared_ptr<ApiResponse>(response);
}

} // namespace

// The account

ApiCall<LoginResponseData> IApiManager::Login(const LoginRequest& request) {
    return SignIn(*this, {"LoginRequest", "POST", "/auth/login", request});
}

ApiCall<LoginResponseData> IApiManager::Signup(const SignupRequest& request) {
    // The answer has the shape of a sign-in, tokens and user included, so a new player needs no
    // second call to log in.
    return SignIn(*this, {"SignupRequest", "POST", "/auth/signup", request});
}

ApiCall<ApiResponse> IApiManager::Logout() {
    // The body is an empty object because a null one would mean no body. An expired token is not
    // refreshed for this route, and the failure stays without a popup.
    return Whole<ApiResponse>(*this, {"LogoutRequest", "POST", "/auth/logout", Json::Object()}, Quiet);
}

ApiCall<std::optional<UserMeData>> IApiManager::GetUserMe() {
    return Profile(*this, {"UserMeRequest", "GET", "/users/me"});
}

ApiCall<std::optional<UserMeData>> IApiManager::UpdateAvatar(std::string_view userId, int avatarId) {
    // Answers with the profile as `GetUserMe` does, and so falls under the same session rule. The
    // inner pair builds the `Endpoint` that escapes the id.
    return Profile(*this, {"UpdateAvatarRequest", "PATCH", {"/users/{}/avatar", userId}, {{"avatarId", avatarId}}});
}

ApiCall<ResetPasswordResponse> IApiManager::ResetPassword(std::string_view userId,
                                                          const ResetPasswordPayload& passwords) {
    const Endpoint path("/users/{}/reset-password", userId);
    // Quiet, so the player sees nothing of a refused password unless the caller shows it.
    return Whole<ResetPasswordResponse>(*this, {"ResetPasswordRequest", "POST", path, passwords}, Quiet);
}

ApiCall<ApiResponse> IApiManager::UpdatePreferredMusic(std::string_view preferredMusicId) {
    // Sent under the camel-case key alone, although `AccountData` reads both spellings.
    const Json body{{"preferredMusic", preferredMusicId}};
    return Whole<ApiResponse>(*this, {"UpdatePreferredMusicRequest", "PATCH", "/users/me/preferred-music", body});
}

// Games

ApiCall<std::optional<std::vector<PlatformGameData>>> IApiManager::GetPlatformGames() {
    // The player's favourites come with the games.
    ApiRequest row{"PlatformGamesRequest", "GET", "/games/platform-games"};
    row.endsWithSession = true;
    // With the list inside an optional, a missing list can be told from an empty one; `Data` over
    // a plain vector makes both empty.
    return One<std::vector<PlatformGameData>>(*this, std::move(row));
}

ApiCall<std::optional<GamePlayData>> IApiManager::GetGamePlay(std::string_view gameSlug, bool autoShowError) {
    // Here the caller decides about the popup, which the other methods in this file fix
    // themselves.
    return One<GamePlayData>(*this, {"GamePlayRequest", "GET", {"/games/slug/{}/play", gameSlug}}, autoShowError);
}

ApiCall<FavoriteGameResponse> IApiManager::ToggleFavoriteGame(std::string_view userId, std::string_view gameId,
                                                              bool isFavorite) {
    const Endpoint path("/users/{}/favourite-games", userId);
    // `isFavorite` is the state wanted, not the present one: true sends "add" and false sends
    // "remove", so nothing is flipped.
    const Json body{{"game", gameId}, {"action", isFavorite ? "add" : "remove"}};
    return Whole<FavoriteGameResponse>(*this, {"FavoriteGameRequest", "PATCH", path, body});
}

// Lobby features

ApiCall<std::optional<ReferralAdminConfigData>> IApiManager::GetReferralAdminConfig() {
    return One<ReferralAdminConfigData>(*this,
                                        {"ReferralAdminConfigRequest", "GET", "/features/referral/admin/config"});
}

ApiCall<std::optional<LeaderboardRankData>> IApiManager::GetLeaderboardRank(std::string_view userId) {
    // The id stays one segment whatever it holds: "a/b" gives "/features/leaderboardRank/a%2Fb".
    return One<LeaderboardRankData>(*this, {"LeaderboardRankRequest", "GET", {"/features/leaderboardRank/{}", userId}});
}

ApiCall<std::vector<LeaderboardHistoryItem>> IApiManager::GetLeaderboardHistory() {
    const ApiRequest row{"LeaderboardHistoryRequest", "GET", "/features/leaderboard/history"};
    return Data<std::vector<LeaderboardHistoryItem>>(*this, row);
}

ApiCall<std::optional<BonusSpinStatusData>> IApiManager::GetBonusSpinStatus(std::string_view userId) {
    return One<BonusSpinStatusData>(*this, {"BonusSpinStatusRequest", "GET", {"/features/bonusSpin/{}", userId}});
}

ApiCall<std::optional<TriggerBonusSpinData>> IApiManager::TriggerBonusSpin(std::string_view userId,
                                                                           std::string_view spinType) {
    const Endpoint path("/features/bonusSpin/{}", userId);
    // Shares its path with the status call above, and only the method makes it a spin.
    // `ApiManager` repeats it after a 401 but after no other failure, so when an answer is lost
    // the caller cannot tell whether the spin took place.
    return One<TriggerBonusSpinData>(*this, {"TriggerBonusSpinRequest", "POST", path, {{"type", spinType}}});
}

ApiCall<std::vector<CashbackRecordItem>> IApiManager::GetCashbackMe() {
    return Data<std::vector<CashbackRecordItem>>(*this, {"CashbackMeRequest", "GET", "/features/cashback/me"});
}

ApiCall<std::optional<CashbackRulesData>> IApiManager::GetCashbackRules() {
    return One<CashbackRulesData>(*this, {"CashbackRulesRequest", "GET", "/features/cashback/rules"});
}

ApiCall<std::optional<ClaimCashbackData>> IApiManager::ClaimCashback(std::string_view cashbackId) {
    const Endpoint path("/features/cashback/claim/{}", cashbackId);
    return One<ClaimCashbackData>(*this, {"ClaimCashbackRequest", "POST", path, Json::Object()});
}

ApiCall<std::optional<PowerHourCurrentData>> IApiManager::GetPowerHourCurrent(bool includeSchedules) {
    // A bool is formatted as a word, so the query ends in "true" or "false", not in 1 or 0.
    const std::string path = fmt::format("/power-hour/current?includeSchedules={}", includeSchedules);
    return One<PowerHourCurrentData>(*this, {"PowerHourCurrentRequest", "GET", path});
}

ApiCall<ApiResponse> IApiManager::OptInPowerHour() {
    // Neither this request nor its counterpart names a player, so the token alone tells whom it
    // concerns.
    return Whole<ApiResponse>(*this, {"PowerHourOptInRequest", "POST", "/power-hour/optin", Json::Object()});
}

ApiCall<ApiResponse> IApiManager::OptOutPowerHour() {
    return Whole<ApiResponse>(*this, {"PowerHourOptOutRequest", "POST", "/power-hour/optout", Json::Object()});
}

ApiCall<std::vector<BackgroundMusicData>> IApiManager::GetBackgroundMusic() {
    return Data<std::vector<BackgroundMusicData>>(*this, {"BackgroundMusicRequest", "GET", "/features/bg-music"},
                                                  Quiet);
}

// Only builds the row and leaves the sending, and the choice about the popup, to others. The
// parser given here stays, because `ApiRequestFor` fills in its own only where none is set. No
// token is required, so the scripts can be fetched before a sign-in.
ApiRequestFor<ComicScriptsResponse> ComicScriptsRequest() {
    return ApiRequest{.name = "ComicScriptsRequest",
                      .method = "GET",
                      .endpoint = "/features/comic-scripts",
                      .requiresAuth = false,
                      .getResponse = ParseComicScripts,
                      .parseFailureTag = "ComicScriptsRequest",
                      .responseName = "comic scripts"};
}

ApiRequestFor<ApiResponse> BroadcastImpressionRequest(std::string_view broadcastId, std::string_view action) {
    // The id travels in the body here and needs no escaping for a path, unlike the campaign id
    // below.
    const Json body{{"broadcastId", broadcastId}, {"action", action}};
    return ApiRequest{"BroadcastImpressionRequest", "POST", "/features/broadcasts/impression", body};
}

ApiRequestFor<ApiResponse> ScheduledGlobalImpressionRequest(std::string_view campaignId, std::string_view action) {
    const Endpoint path("/notifications/global/schedule/{}/impression", campaignId);
    return ApiRequest{"ScheduledGlobalImpressionRequest", "POST", path, {{"action", action}}};
}

// Reports and the changelog

ApiCall<ApiPaginatedResponse<SessionRecordItem>> IApiManager::GetUserSessionsReport(int page, int limit) {
    return Page<SessionRecordItem>(*this, "UserSessionsReportRequest", "/reports/sessions/me", page, limit);
}

ApiCall<ApiPaginatedResponse<SpinRecordItem>> IApiManager::GetUserSpinsReport(int page, int limit) {
    return Page<SpinRecordItem>(*this, "UserSpinsReportRequest", "/reports/spins/me", page, limit);
}

ApiCall<ApiPaginatedResponse<TransactionRecordItem>> IApiManager::GetUserTransactions(int page, int limit) {
    return Page<TransactionRecordItem>(*this, "UserTransactionsRequest", "/transactions/user/me", page, limit);
}

ApiCall<ApiPaginatedResponse<BonusRecordItem>> IApiManager::GetUserBonusTransactions(int page, int limit) {
    return Page<BonusRecordItem>(*this, "UserBonusTransactionsRequest", "/transactions/user/me/bonus", page, limit);
}

ApiRequestFor<ChangelogListResponse> ChangelogListRequest(std::string_view category, int limit) {
    const Endpoint path(fmt::format("/changelog?limit={}", limit));
    // `With` leaves an empty category out: a limit of 10 gives "/changelog?limit=10" without one
    // and "/changelog?limit=10&category=news" with "news".
    return ApiRequest{"ChangelogListRequest", "GET", path.With("category", category)};
}

ApiRequestFor<ChangelogUnreadCountResponse> ChangelogUnreadCountRequest() {
    return ApiRequest{"ChangelogUnreadCountRequest", "GET", "/changelog/unread-count"};
}

ApiRequestFor<ApiResponse> ChangelogMarkReadRequest() {
    // Names no entry, so the mark is not limited to a single one by anything in the request.
    return ApiRequest{"ChangelogMarkReadRequest", "POST", "/changelog/mark-read", Json::Object()};
}

} // namespace Platform::Core
