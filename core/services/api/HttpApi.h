#pragma once

#include "core/services/ApiConfigTable.h"
#include "core/services/api/ApiCall.h"
#include "core/services/api/ApiRequest.h"

namespace Engine {
struct HttpRequest;
struct HttpResponse;
} // namespace Engine

namespace Platform::Core {

/// What the REST client sends its requests through. It knows nothing of token refresh, retries or popups.
class IApi {
public:
    virtual ~IApi() = default;
    /// An empty address or a time-out that is not positive leaves the present one.
    virtual void Init(const std::string& baseUrl, const std::string& forwardedHost, int timeoutSeconds,
                      bool debugLog) = 0;
    /// Succeeds with a response of the request's own type.
    virtual ApiCall<ApiResponsePtr> Request(const ApiRequest& request) = 0;
};

/// Turns a request into one HTTP exchange. Exchanges under way end with it, without an outcome.
class HttpApi final : public IApi, public Object {
public:
    void Init(const std::string& baseUrl, const std::string& forwardedHost, int timeoutSeconds, bool debugLog) override;
    ApiCall<ApiResponsePtr> Request(const ApiRequest& request) override;

    /// The cookie of a "Set-Cookie" header whose name says "refresh", else its first; empty when it sets none.
    static std::string FindRefreshCookieName(std::string_view header);

private:
    struct Exchange;

    HttpRequest Build(const ApiRequest& request) const;
    void Receive(Exchange exchange, const HttpResponse& response);
    void Conclude(const Exchange& exchange, const Result<std::shared_ptr<ApiResponse>>& parsed) const;
    void LogFailure(std::string_view heading, const Exchange& exchange) const;

    std::string baseUrl = ApiConfigTable().BaseUrl();
    std::string forwardedHost = ApiConfigTable().ForwardedHost();
    int timeoutSeconds = ApiConfigTable().timeoutSeconds;
    bool debugLog = true;
};

} // namespace Platform::Core
