/*
 * Keeps the server addresses of each environment and tells which environment is active. The
 * constructor fills in the shipped addresses, and FromSettings() lays a settings document over
 * them, failing as a whole if it can't be read or names an unknown environment. Active() gives the
 * client's configuration or, while there is no client, the shipped one. One index serves the
 * names, the addresses and the enumeration, so all three must keep the same order.
 */
#include "core/services/ApiConfigTable.h"

#include "core/services/api/ApiManager.h"

#include <map>

namespace Platform::Core {
namespace {

constexpr std::array<std::string_view, 4> EnvironmentNames = {"Development", "Staging", "Production", "Custom"};

struct ApiSettings {
    std::string environment = "Development";
    std::map<std::string, EnvironmentAddresses> environments;
    std::optional<int> timeoutSeconds;
    std::optional<bool> debugLogAllResponses;
};
RECORD(ApiSettings, environment, environments, timeoutSeconds, debugLogAllResponses)

EnvironmentAddresses HostedAt(const std::string& domain) {
    return {"https://api." + domain + "/api", domain, "https://realtime." + domain + "/", "https://cdn." + domain};
}

/// By name or by number; a number outside the enumeration means development.
Result<std::size_t> EnvironmentIndex(const std::string& name) {
    // "2" gives 2, which is Production, while "7" and "-1" both give 0. Text that isn't a number
    // goes on to the names, and only there can the lookup fail.
    if (const auto number = ParseInt(name)) return *number > 0 && *number < std::ssize(EnvironmentNames) ? *number : 0;
    for (std::size_t index = 0; index < EnvironmentNames.size(); ++index) {
        if (EqualsIgnoreCase(name, EnvironmentNames[index])) return index;
    }
    return Failure{"There is no environment '" + name + "'."};
}

// Works field by field: whatever the settings leave empty keeps its present value, so an
// environment may replace its cdnUrl alone.
EnvironmentAddresses Merge(const EnvironmentAddresses& given, const EnvironmentAddresses& shipped) {
    return {FirstNotEmpty({given.baseUrl, shipped.baseUrl}),
            FirstNotEmpty({given.forwardedHost, shipped.forwardedHost}),
            FirstNotEmpty({given.realtimeUrl, shipped.realtimeUrl}), FirstNotEmpty({given.cdnUrl, shipped.cdnUrl})};
}

} // namespace

ApiConfigTable::ApiConfigTable() {
    const std::string host = "127.0.0.1:8473";
    const std::string origin = "http://" + host;
    const EnvironmentAddresses standIn{origin + "/api", host, origin + "/", origin + "/cdn/"};
    // Follows EnvironmentNames: the first and last, Development and Custom, start from the same
    // local addresses.
    addresses = {standIn, HostedAt("uat.velquora.example"), HostedAt("velquora.example"), standIn};
}

Result<ApiConfigTable> ApiConfigTable::FromSettings(const Json& settings) {
    ApiConfigTable table;
    // Having no settings is valid and leaves the shipped table as it is.
    if (settings.IsNull()) return table;
    const Result<ApiSettings> given = settings.As<ApiSettings>();
    if (!given) return Failure{given.Error()};

    const Result<std::size_t> active = EnvironmentIndex(given->environment);
    if (!active) return Failure{active.Error()};
    table.environment = static_cast<EnvironmentType>(*active);
    for (const auto& [name, addresses] : given->environments) {
        const Result<std::size_t> index = EnvironmentIndex(name);
        if (!index) return Failure{index.Error()};
        // Merges over what the table holds by now, not over the shipped values alone. If both "2"
        // and "Production" are given, the map yields "2" first, and the non-empty fields of
        // "Production" then win.
        table.addresses[*index] = Merge(addresses, table.addresses[*index]);
    }
    table.timeoutSeconds = given->timeoutSeconds.value_or(table.timeoutSeconds);
    table.debugLogAllResponses = given->debugLogAllResponses.value_or(table.debugLogAllResponses);
    return table;
}

const ApiConfigTable& ApiConfigTable::Active() {
    // Static, because the function returns a reference to it, which must outlive the call.
    static const ApiConfigTable shipped;
    const Ref<ApiManager> client = ApiManager::Instance();
    return client ? client->Config() : shipped;
}

// Ends in a slash whether or not the setting does, so that callers can append a path directly:
// "x/cdn" and "x/cdn/" both give "x/cdn/".
std::string ApiConfigTable::CloudFrontBaseUrl() const { return TrimEnd(Addresses().cdnUrl, "/") + "/"; }

std::string ApiConfigTable::EnvironmentName() const {
    // An environment beyond the four names makes at() throw instead of reading past the array.
    return std::string(EnvironmentNames.at(static_cast<std::size_t>(environment)));
}

std::string ApiConfigTable::ContentFolder() const {
    if (environment == EnvironmentType::Staging) return "uat";
    return environment == EnvironmentType::Production ? "prod" : "dev";
}

} // namespace Platform::Core
