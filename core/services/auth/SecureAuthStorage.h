#pragma once

#include "core/services/Common.h"

namespace Platform::Core {

/// What is remembered to sign the player in again. A text that was never set is stored as null.
struct EncryptedAuthPayload {
    std::optional<std::string> refreshToken;
    std::optional<std::string> refreshCookieName;
    bool rememberMe = false;
    std::optional<std::string> savedUsername;
    std::optional<std::string> savedPassword;
    std::optional<std::string> environment;
    std::optional<std::string> updatedAtUtc;
};
RECORD(EncryptedAuthPayload, refreshToken, refreshCookieName, rememberMe, savedUsername, savedPassword, environment,
       updatedAtUtc)

} // namespace Platform::Core

/// One encrypted file for each environment (`UserSession::GetEnvironmentKey`) in the private folder. The key is bound
/// to the device, the installation and the settings "credentialStore": {"PepperA", "PepperB", "PepperC"}, each the
/// Base64 text of 8 bytes. Nothing here fails: a file that does not verify is deleted, and the store starts empty.
/// Every call derives the key, which takes some milliseconds. Main thread only.
namespace Platform::Core::SecureAuthStorage {

EncryptedAuthPayload Load(std::string_view environment);

/// A cookie name alone does not keep a file, so one that was learned before the token is saved along with it.
void SaveRefreshToken(std::string_view environment, std::string_view token, std::string_view cookieName = {});
void SaveRefreshCookieName(std::string_view environment, std::string_view cookieName);
void SaveRememberedCredentials(std::string_view environment, bool rememberMe, std::string_view username,
                               std::string_view password);

/// Forgets the cookie name too.
void ClearRefreshToken(std::string_view environment);
void ClearSavedPassword(std::string_view environment);
void ClearAll(std::string_view environment);

} // namespace Platform::Core::SecureAuthStorage
