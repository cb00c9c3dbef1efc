#pragma once

#include "core/services/api/ApiResponse.h"

#include <memory>

namespace Platform::Core {

using ApiResponsePtr = std::shared_ptr<const ApiResponse>;

/// A path under the REST base, or an absolute address.
struct Endpoint {
    Endpoint(const char* path) : text(path) {}
    Endpoint(std::string path) : text(std::move(path)) {}
    /// Puts `id`, escaped as one path segment, in place of the "{}" in `pattern`.
    Endpoint(std::string_view pattern, std::string_view id);

    /// Adds a name and its escaped value to the query, unless the value is empty.
    Endpoint With(std::string_view name, std::string_view value) const;
    /// Sign-in, sign-up, refresh and logout: they may set the refresh cookie, and are never refreshed or repeated.
    bool IsAuthLifecycle() const;
    bool CarriesRefreshCookie() const;

    std::string text;
    /// False when an id is "." or "..", which no escaping keeps from changing the route. Such a call fails unsent.
    bool isSendable = true;
};

/// One REST call, as a row of values.
struct ApiRequest {
    using Parser = Result<std::shared_ptr<ApiResponse>> (*)(std::string_view text);

    /// For the log.
    std::string name;
    std::string method;
    Endpoint endpoint;
    /// Null for none.
    Json body = {};
    bool requiresAuth = true;
    /// The answer describes the signed-in player, so it turns into a failure when it comes after they have left.
    bool endsWithSession = false;
    /// The answer is written to the console whatever the logger's switches say.
    bool isSupportChat = false;

    /// May run on a worker thread.
    Parser getResponse = nullptr;
    /// How the log introduces a failure of `getResponse`.
    std::string parseFailureTag = "ApiRequest";
    std::string responseName = {};
};

/// A request whose answer is a `Response`.
template <class Response> struct ApiRequestFor : ApiRequest {
    ApiRequestFor(ApiRequest row) : ApiRequest(std::move(row)) {
        if (!getResponse) getResponse = Parse;
        if (responseName.empty()) responseName = TypeName(typeid(Response).name());
    }

    static Result<std::shared_ptr<ApiResponse>> Parse(std::string_view text) {
        Result<Response> response = ParseRecord<Response>(text);
        if (!response) return Failure{response.Error()};
        return std::shared_ptr<ApiResponse>(std::make_shared<Response>(std::move(*response)));
    }
};

} // namespace Platform::Core
