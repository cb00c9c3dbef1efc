#pragma once

#include "core/services/Common.h"

#include <array>

namespace Platform::Core {

enum class EnvironmentType { Development, Staging, Production, Custom };

struct EnvironmentAddresses {
    /// An origin followed by "/api".
    std::string baseUrl;
    /// The bare host name of the environment's web front end.
    std::string forwardedHost;
    std::string realtimeUrl;
    /// The content network, which serves chat attachments and the pictures of the panels.
    std::string cdnUrl;
};
RECORD(EnvironmentAddresses, baseUrl, forwardedHost, realtimeUrl, cdnUrl)

/// Which back end the client talks to. As shipped it is the stand-in server; the settings may change any value:
///
///     {"environment": "Staging", "environments": {"Staging": {"baseUrl": ...}}, "timeoutSeconds": 15,
///      "debugLogAllResponses": true}
class ApiConfigTable {
public:
    /// The shipped values.
    ApiConfigTable();
    static Result<ApiConfigTable> FromSettings(const Json& settings);
    /// The REST client's table, or the shipped one while there is no client.
    static const ApiConfigTable& Active();

    const std::string& BaseUrl() const { return Addresses().baseUrl; }
    const std::string& ForwardedHost() const { return Addresses().forwardedHost; }
    const std::string& RealtimeUrl() const { return Addresses().realtimeUrl; }
    /// Ends in one "/".
    std::string CloudFrontBaseUrl() const;
    /// "Development", "Staging", "Production" or "Custom".
    std::string EnvironmentName() const;
    /// The environment's folder on the content network: "dev", "uat" or "prod".
    std::string ContentFolder() const;

    EnvironmentType environment = EnvironmentType::Development;
    int timeoutSeconds = 15;
    bool debugLogAllResponses = true;

private:
    const EnvironmentAddresses& Addresses() const { return addresses.at(static_cast<std::size_t>(environment)); }

    std::array<EnvironmentAddresses, 4> addresses;
};

} // namespace Platform::Core
