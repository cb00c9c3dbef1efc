/*
 * Builds request paths with their ids and query values escaped, and recognises the auth routes by
 * searching the text for their paths, whatever the case.
 */
#include "core/services/api/ApiRequest.h"

#include "engine/net/Url.h"
#include "engine/os/Secrets.h"

#include <fmt/core.h>

namespace Platform::Core {

std::string ApiError::ForLog() const { return MaskSecrets(message); }

Endpoint::Endpoint(std::string_view pattern, std::string_view id)
    : text(Replace(pattern, "{}", Url::EscapeSegment(id))), isSendable(id != "." && id != "..") {}

Endpoint Endpoint::With(std::string_view name, std::string_view value) const {
    Endpoint longer = *this;
    if (value.empty()) return longer;
    // The first value follows `?` and later ones `&`: "/changelog?limit=5" with `category` "new"
    // becomes "/changelog?limit=5&category=new".
    longer.text += fmt::format("{}{}={}", Contains(text, "?") ? '&' : '?', name, Url::EscapeQueryValue(value));
    return longer;
}

bool Endpoint::IsAuthLifecycle() const {
    return CarriesRefreshCookie() || ContainsIgnoreCase(text, "/auth/login") ||
           ContainsIgnoreCase(text, "/auth/signup");
}

bool Endpoint::CarriesRefreshCookie() const {
    return ContainsIgnoreCase(text, "/auth/refresh-token") || ContainsIgnoreCase(text, "/auth/logout");
}

} // namespace Platform::Core
