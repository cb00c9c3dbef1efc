#pragma once

#include "core/services/ApiConfigTable.h"
#include "core/services/Singleton.h"
#include "core/services/api/HttpApi.h"
#include "core/services/api/IApiManager.h"

namespace Platform::Core {

/// The REST client. To the transport it adds a refresh before a call whose token is about to expire, one refresh and
/// retry after a 401, and one way of reporting failures: `OnAnyApiError`, the popup, and then the caller.
class ApiManager final : public Singleton<ApiManager>, public IApiManager {
public:
    static inline Event<ApiError> OnAnyApiError;

    explicit ApiManager(std::unique_ptr<IApi> transport = std::make_unique<HttpApi>()) : api(std::move(transport)) {}

    /// Read from the settings when the client wakes.
    const ApiConfigTable& Config() const { return apiConfig; }
    ApiCall<std::string> RefreshAccessToken(bool triggerLogoutOnAuthFailure = true) override;

    /// Off, no call shows the error popup.
    bool autoShowErrorView = true;

private:
    struct Attempt;
    struct Refresh {
        ApiCall<std::string> call;
        unsigned sessionGeneration;
    };

    void Awake() override;
    ApiCall<ApiResponsePtr> Send(const ApiRequest& request, bool autoShowError) override;
    void Transmit(const Attempt& attempt);
    void RefreshAndTransmit(Attempt attempt);
    void Dispatch(const Attempt& attempt, const ApiError& error) const;

    bool EndRefresh(const Refresh& refresh);
    void HandleRejectedRefresh(const ApiError& error, bool triggerLogout);

    std::unique_ptr<IApi> api;
    ApiConfigTable apiConfig;
    std::optional<Refresh> runningRefresh;
};

} // namespace Platform::Core
