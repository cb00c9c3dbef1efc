/*
 * Carries each REST request through the transport and settles the call that its caller holds. A
 * request whose token is near expiry waits for a refresh first, and one answered with 401 is
 * refreshed and sent a second time; requests that need a refresh at the same moment share it.
 * Failures pass through `Dispatch`, except some that follow from the end of a session, which go
 * straight to the call. The generation number of `UserSession` ties attempts and refreshes to the
 * login they began under.
 */
#include "core/services/api/ApiManager.h"

#include "core/services/PlatformLogger.h"
#include "core/services/auth/UserSession.h"
#include "core/ui/IUIManager.h"
#include "engine/os/Settings.h"

#include <fmt/core.h>

namespace Platform::Core {
namespace {

constexpr std::string_view Tag = "ApiManager";
constexpr int Unauthorized = 401;

ApiError SessionEnded() { return {Unauthorized, "The session has ended."}; }

// The statuses that count as a refusal of the refresh token itself. Anything else, such as a 500,
// a 402 or the 0 of a missing answer, leaves the saved token in place for a later try.
bool IsRejection(const ApiError& error) {
    return error.status == 400 || error.status == Unauthorized || error.status == 403;
}

std::string PopupMessage(const ApiError& error) {
    if (!error.message.empty()) return error.message;
    if (error.status <= 0) return "Network error. Please check your connection.";
    return fmt::format("Server error ({}).", error.status);
}

// Goes to the transport directly and not through `Send`, so a 401 on the refresh cannot start
// another refresh.
ApiRequestFor<RefreshTokenResponse> RefreshTokenRequest(const std::string& refreshToken) {
    return ApiRequest{.name = "RefreshTokenRequest",
                      .method = "POST",
                      .endpoint = "/auth/refresh-token",
                      .body = {{"refreshToken", refreshToken}},
                      .requiresAuth = false};
}

} // namespace

/// One call on its way through at most two transmissions.
struct ApiManager::Attempt {
    ApiRequest request;
    bool autoShowError = true;
    bool refreshed = false;
    unsigned sessionGeneration = UserSession::Generation();
    // Copies of a call share its outcome, so the copies of an attempt held by the callbacks still
    // settle the handle that `Send` returned.
    ApiCall<ApiResponsePtr> call = {};

    bool OutlivedSession() const { return request.requiresAuth && sessionGeneration != UserSession::Generation(); }

    // `refreshed` caps the repeats at one. The endpoint test matters for logout, which requires a
    // token, while sign-in, sign-up and the refresh itself are already ruled out by
    // `requiresAuth`.
    bool CanRefresh() const {
        const Ref<UserSession> session = UserSession::Instance();
        return request.requiresAuth && !request.endpoint.IsAuthLifecycle() && !refreshed && !OutlivedSession() &&
               session && session->HasSavedRefreshSession();
    }
};

void ApiManager::Awake() {
    Singleton::Awake();
    // The base has destroyed the node of a duplicate, which must not go on to change the logger's
    // shared switches.
    if (!IsInstance()) return;
    const Result<ApiConfigTable> configured = ApiConfigTable::FromSettings(Settings::Root());
    if (configured) apiConfig = *configured;
    else PlatformLogger::LogError(Tag, "The settings are unusable, so the shipped ones hold. " + configured.Error());
    PlatformLogger::EnableLogs = apiConfig.debugLogAllResponses;
    // Comes after the configured flag, so it can switch logging on but never off.
    if (Settings::Root()["logEverything"].AsBool())
        PlatformLogger::EnableLogs = PlatformLogger::EnableNativeLogs = PlatformLogger::EnableVerbosePayloadLogs = true;
    api->Init(apiConfig.BaseUrl(), apiConfig.ForwardedHost(), apiConfig.timeoutSeconds, apiConfig.debugLogAllResponses);
}

ApiCall<ApiResponsePtr> ApiManager::Send(const ApiRequest& request, bool autoShowError) {
    const Attempt attempt{request, autoShowError};
    const Ref<UserSession> session = UserSession::Instance();
    // The call has already failed when it is returned. A listener added later still hears of it,
    // since `Then` notifies at once on a finished call.
    if (!request.endpoint.isSendable) Dispatch(attempt, {0, "The request names an invalid identifier."});
    else if (session && session->IsAccessTokenExpiredOrNearExpiry() && attempt.CanRefresh())
        RefreshAndTransmit(attempt);
    else Transmit(attempt);
    return attempt.call;
}

void ApiManager::Transmit(const Attempt& attempt) {
    const auto onSuccess = [attempt](const ApiResponsePtr& response) {
        // Compared when the answer arrives, not when the request leaves. This failure skips
        // `Dispatch`, so neither the event nor the popup follows.
        if (attempt.request.endsWithSession && attempt.OutlivedSession()) attempt.call.Fail(SessionEnded());
        else attempt.call.Succeed(response);
    };
    const auto onError = [this, attempt](const ApiError& error) {
        if (error.status != Unauthorized || !attempt.CanRefresh()) {
            Dispatch(attempt, error);
            return;
        }
        PlatformLogger::LogWarning(
            Tag, fmt::format("401 Unauthorized on {}. Attempting token refresh...", attempt.request.endpoint.text));
        RefreshAndTransmit(attempt);
    };
    api->Request(attempt.request).Then(this, onSuccess, onError);
}

void ApiManager::RefreshAndTransmit(Attempt attempt) {
    // Must be set before the lambdas copy the attempt. Otherwise the repeat would carry false, and
    // a server that keeps answering 401 would cause refresh after refresh without end.
    attempt.refreshed = true;
    const auto onError = [this, attempt](const ApiError& error) {
        // A refusal has just logged the player out; a popup on top of that would only be noise.
        const Ref<UserSession> session = UserSession::Instance();
        if (attempt.OutlivedSession() || (session && !session->IsAuthenticated())) attempt.call.Fail(error);
        else Dispatch(attempt, error);
    };
    RefreshAccessToken().Then(this, [this, attempt] { Transmit(attempt); }, onError);
}

void ApiManager::Dispatch(const Attempt& attempt, const ApiError& error) const {
    OnAnyApiError.Raise(error);
    const auto ui = PlatformContainer::TryResolveService<IUIManager>();
    // What the departing lobby still asks for during a logout must not take down its overlay.
    if (ui && !ui->IsLogoutInProgress() && attempt.autoShowError && autoShowErrorView && !attempt.OutlivedSession()) {
        if (ui->IsLoading()) ui->SetLoading(false);
        ui->ShowError("API Error", PopupMessage(error), {}, "OK", true);
    }
    attempt.call.Fail(error);
}

ApiCall<std::string> ApiManager::RefreshAccessToken(bool triggerLogoutOnAuthFailure) {
    const Ref<UserSession> session = UserSession::Instance();
    const std::string refreshToken = session ? session->GetSavedRefreshToken() : "";
    if (refreshToken.empty()) return ApiCall<std::string>::Failed({Unauthorized, "No refresh token available."});
    // Whoever joins a running refresh gets its call, and the logout flag of the one who started it
    // holds. A refresh left from an earlier session is not joined but replaced.
    if (runningRefresh && runningRefresh->sessionGeneration == UserSession::Generation()) return runningRefresh->call;

    const Refresh refresh{{}, UserSession::Generation()};
    // Stored before the request goes out, so that an answer given at once can still clear it in
    // `EndRefresh`. Stored afterwards, a finished refresh would be handed to later callers.
    runningRefresh = refresh;
    const auto onSuccess = [this, refresh, session](const ApiResponsePtr& response) {
        if (!EndRefresh(refresh)) return;
        // The cast holds because `ApiRequestFor<RefreshTokenResponse>` chose the parser that built
        // this answer.
        const auto& tokens = static_cast<const RefreshTokenResponse&>(*response);
        // The new tokens must be in the session before `Succeed`, which runs the waiting
        // `Transmit` calls on the spot.
        session->UpdateTokens(tokens.ResolvedAccessToken(), tokens.ResolvedRefreshToken());
        PlatformLogger::LogSuccess(Tag, "Access token refreshed successfully.");
        refresh.call.Succeed(tokens.ResolvedAccessToken());
    };
    const auto onError = [this, refresh, triggerLogoutOnAuthFailure](const ApiError& error) {
        if (!EndRefresh(refresh)) return;
        // Comes before `Fail`, so that the waiting calls find the player signed out and show no
        // popup.
        if (IsRejection(error)) HandleRejectedRefresh(error, triggerLogoutOnAuthFailure);
        refresh.call.Fail(error);
    };
    api->Request(RefreshTokenRequest(refreshToken)).Then(this, onSuccess, onError);
    return refresh.call;
}

/// Tells whether the answer still counts. One for a player who has left only fails those who wait for it.
bool ApiManager::EndRefresh(const Refresh& refresh) {
    // A newer session may have put its own refresh here. If one begun in generation 3 ends while
    // that of generation 4 runs, the latter stays.
    if (runningRefresh && runningRefresh->sessionGeneration == refresh.sessionGeneration) runningRefresh.reset();
    if (refresh.sessionGeneration == UserSession::Generation()) return true;
    refresh.call.Fail(SessionEnded());
    return false;
}

void ApiManager::HandleRejectedRefresh(const ApiError& error, bool triggerLogout) {
    const Ref<UserSession> session = UserSession::Instance();
    // The saved token goes in either case; only the logout depends on the flag.
    session->ClearPersistedAuthToken();
    if (!triggerLogout) return;
    PlatformLogger::LogWarning(
        Tag, fmt::format("Refresh token rejected ({}): {}. Logging out.", error.status, error.ForLog()));
    session->Clear();
    if (const auto ui = PlatformContainer::TryResolveService<IUIManager>()) ui->ExecuteLogout();
}

} // namespace Platform::Core
