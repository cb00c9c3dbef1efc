#include "core/services/api/HttpApi.h"

#include "core/services/PlatformLogger.h"
#include "core/services/auth/UserSession.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/net/Http.h"
#include "engine/os/Secrets.h"

#include <algorithm>

namespace Platform::Core {
namespace {

constexpr std::string_view Tag = "HttpApi";
/// In characters. Longer answers are parsed on a worker, so that no frame waits for the catalogue.
constexpr std::size_t LongestInlineParse = 2048;
constexpr std::size_t LoggedBodyLength = 300;

bool IsLoggedWhole(std::string_view body) {
    return PlatformLogger::EnableVerbosePayloadLogs || Utf16Length(body) < LoggedBodyLength;
}

bool SendsBody(const ApiRequest& request) {
    return !request.body.IsNull() && !EqualsIgnoreCase(request.method, "GET") &&
           !EqualsIgnoreCase(request.method, "HEAD");
}

std::string DescribeBody(const ApiRequest& request) {
    if (!SendsBody(request)) return {};
    if (PlatformLogger::EnableVerbosePayloadLogs) return MaskSecrets(request.body.DumpIndented());
    return "<" + request.name + ">";
}

} // namespace

struct HttpApi::Exchange {
    ApiRequest request;
    /// The method and the address.
    std::string label;
    unsigned sessionGeneration = UserSession::Generation();
    ApiCall<ApiResponsePtr> call = {};
    int status = 0;
    std::string body = {};
};

void HttpApi::Init(const std::string& newBaseUrl, const std::string& newForwardedHost, int newTimeoutSeconds,
                   bool newDebugLog) {
    if (!newBaseUrl.empty()) baseUrl = newBaseUrl;
    if (!newForwardedHost.empty()) forwardedHost = newForwardedHost;
    if (newTimeoutSeconds > 0) timeoutSeconds = newTimeoutSeconds;
    debugLog = newDebugLog;
}

ApiCall<ApiResponsePtr> HttpApi::Request(const ApiRequest& request) {
    const Ref<UserSession> session = UserSession::Instance();
    if (request.requiresAuth && !(session && session->IsAuthenticated())) {
        return ApiCall<ApiResponsePtr>::Failed({401, "No access token available. User is not logged in."});
    }
    HttpRequest http = Build(request);
    if (debugLog) PlatformLogger::LogApi(http.method, http.url, DescribeBody(request));
    const Exchange exchange{request, http.method + " " + http.url};
    Http::Send(this, std::move(http), [this, exchange](const HttpResponse& response) { Receive(exchange, response); });
    return exchange.call;
}

HttpRequest HttpApi::Build(const ApiRequest& request) const {
    const std::string& path = request.endpoint.text;
    HttpRequest http;
    http.method = ToUpper(request.method);
    http.url = StartsWithIgnoreCase(path, "http") ? path : TrimEnd(baseUrl, "/") + "/" + TrimStart(path, "/");
    http.timeout = timeoutSeconds;
    if (SendsBody(request)) http.body = request.body.Dump();

    const std::string scheme = StartsWithIgnoreCase(forwardedHost, "http") ? "" : "https://";
    const std::string origin = scheme + TrimEnd(forwardedHost, "/");
    http.headers = {{"Content-Type", "application/json"},
                    {"x-forwarded-host", forwardedHost},
                    {"Origin", origin},
                    {"Referer", origin + "/"}};

    const Ref<UserSession> session = UserSession::Instance();
    if (request.requiresAuth) http.headers.emplace_back("Authorization", "Bearer " + session->Token());
    if (session && request.endpoint.CarriesRefreshCookie()) {
        const std::string token = session->GetSavedRefreshToken();
        const std::string name = session->GetSavedRefreshCookieName();
        if (!name.empty() && !token.empty()) http.headers.emplace_back("Cookie", name + "=" + token);
    }
    return http;
}

void HttpApi::Receive(Exchange exchange, const HttpResponse& response) {
    if (response.status == 0) {
        if (debugLog) PlatformLogger::LogError(Tag, "NETWORK ERROR " + exchange.label + " -> " + response.error);
        exchange.call.Fail({0, "Network error: " + response.error});
        return;
    }
    const ApiRequest& request = exchange.request;
    const Ref<UserSession> session = UserSession::Instance();
    if (session && request.endpoint.IsAuthLifecycle() && exchange.sessionGeneration == UserSession::Generation()) {
        session->UpdateRefreshCookieName(FindRefreshCookieName(response.Header("Set-Cookie")));
    }

    exchange.status = response.status;
    exchange.body = response.body;
    if (exchange.body.empty()) {
        LogFailure("EMPTY RESPONSE", exchange);
        exchange.call.Fail({exchange.status, "Empty response from server."});
        return;
    }
    if (request.isSupportChat)
        Log::Info("[SupportChat][API] {} => {}", request.endpoint.text, MaskSecrets(exchange.body));
    if (Utf16Length(exchange.body) <= LongestInlineParse) {
        Conclude(exchange, request.getResponse(exchange.body));
        return;
    }
    Workers::Run(
        this, [parse = request.getResponse, text = exchange.body] { return parse(text); },
        [this, exchange](const Result<std::shared_ptr<ApiResponse>>& parsed) { Conclude(exchange, parsed); });
}

void HttpApi::Conclude(const Exchange& exchange, const Result<std::shared_ptr<ApiResponse>>& parsed) const {
    if (!parsed) {
        PlatformLogger::LogError(exchange.request.parseFailureTag,
                                 fmt::format("Failed to deserialize {}: {}\nRaw text: {}",
                                             exchange.request.responseName, parsed.Error(),
                                             MaskSecrets(exchange.body)));
        LogFailure("DESERIALIZATION FAILED", exchange);
        exchange.call.Fail({exchange.status, "Failed to deserialize server response."});
        return;
    }
    ApiResponse& response = **parsed;
    response.statusCode = exchange.status;
    if (!response.IsSuccessful()) {
        LogFailure("RESPONSE ERROR", exchange);
        const ApiError fallback{exchange.status, FirstNotEmpty({response.message, "Unknown server error"})};
        exchange.call.Fail(response.error.value_or(fallback));
        return;
    }
    if (debugLog) {
        const std::string body = IsLoggedWhole(exchange.body) ? "\n" + MaskSecrets(exchange.body)
                                                              : fmt::format(" ({} bytes)", Utf16Length(exchange.body));
        PlatformLogger::LogSuccess(Tag, fmt::format("RESPONSE {} [{}]{}", exchange.label, exchange.status, body));
    }
    exchange.call.Succeed(*parsed);
}

void HttpApi::LogFailure(std::string_view heading, const Exchange& exchange) const {
    if (!debugLog) return;
    std::string body = MaskSecrets(exchange.body);
    if (!IsLoggedWhole(exchange.body)) body = Utf16Prefix(body, LoggedBodyLength) + "...";
    PlatformLogger::LogError(
        Tag, fmt::format("{} {} [{}]{}{}", heading, exchange.label, exchange.status, body.empty() ? "" : "\n", body));
}

std::string HttpApi::FindRefreshCookieName(std::string_view header) {
    static constexpr std::string_view attributes[] = {"path", "domain", "expires", "max-age", "samesite"};
    std::string first;
    for (const std::string& piece : Split(header, ";")) {
        const std::size_t equals = piece.find('=');
        if (equals == std::string::npos) continue;
        // Repeated headers come joined by commas, so a cookie may follow a flag: "HttpOnly, refresh=...".
        const std::size_t comma = piece.rfind(',');
        const std::size_t start = comma < equals ? comma + 1 : 0;
        const std::string name = Trim(piece.substr(start, equals - start));
        if (std::ranges::count(attributes, ToLower(name)) > 0) continue;
        if (ContainsIgnoreCase(name, "refresh")) return name;
        if (first.empty()) first = name;
    }
    return first;
}

} // namespace Platform::Core
