/*
 * Describes the bodies and answers of the account calls as plain records, each followed by a macro
 * row that lists the fields carried to and from JSON. The sign-in and profile records extend one
 * common base, so what they share is declared once. The two answer envelopes tighten the success
 * test of `ApiResponse`, so that code running after a success can rely on a user or an access
 * token being there.
 */
#pragma once

// Signing in and out, the token refresh, and the player's own account.

#include "core/services/api/ApiResponse.h"

namespace Platform::Core {

struct LoginRequest {
    std::string username;
    std::string password;
};
RECORD(LoginRequest, username, password)

struct SignupRequest {
    std::string name;
    std::string username;
    std::string password;
    // Left unset, it is written as `"ref": null`, not left out; the row below gives it that
    // shorter key.
    std::optional<std::string> referralCode;
};
RECORD(SignupRequest, name, username, password, referralCode)
RECORD_KEY(SignupRequest, referralCode, "ref")

struct ResetPasswordPayload {
    std::string oldPassword;
    std::string newPassword;
    std::string confirmPassword;
};
RECORD(ResetPasswordPayload, oldPassword, newPassword, confirmPassword)

using ResetPasswordResponse = ApiResponse;

/// What the sign-in answer and the profile both tell about the player.
struct AccountData {
    std::string id;
    std::string username;
    double balance = 0;
    double bonusBalance = 0;
    std::string preferredMusic;
    std::string preferred_music;
    std::string referral_code;
    std::string avatar;
    int avatarId = 0;

    // An answer may use either spelling of the key. The camel-case one is tried first, and the
    // result is empty when neither is filled.
    std::string GetPreferredMusic() const { return FirstNotEmpty({preferredMusic, preferred_music}); }
};
RECORD(AccountData, id, username, balance, bonusBalance, preferredMusic, preferred_music, referral_code, avatar,
       avatarId)
RECORD_KEY(AccountData, id, "_id")

struct RoleData {
    std::string name;
    std::vector<std::string> descendants;
    std::string status;
};
RECORD(RoleData, name, descendants, status)

struct UserData : AccountData {
    std::optional<RoleData> role;
    int level = 0;
};
DERIVED_RECORD(UserData, AccountData, role, level)

struct LevelInfo {
    int level = 0;
    std::string tier;
    int currentXp = 0;
    int xpToNextLevel = 0;
};
RECORD(LevelInfo, level, tier, currentXp, xpToNextLevel)

struct UserMeData : AccountData {
    std::string name;
    std::string status;
    std::optional<LevelInfo> levelInfo;
    // Kept as raw JSON, unlike the record in `UserData`, so no particular shape is demanded of it
    // here.
    Json role;
};
DERIVED_RECORD(UserMeData, AccountData, name, status, levelInfo, role)

struct LoginResponseData {
    std::string accessToken;
    std::string refreshToken;
    std::optional<UserData> user;
};
RECORD(LoginResponseData, accessToken, refreshToken, user)

/// The answer to a sign-up too.
struct LoginResponse : ApiResponse {
    std::optional<LoginResponseData> data;

    // The sign-in routes dereference `data` without a check of their own, so it must stay part of
    // this condition.
    bool IsSuccessful() const override { return ApiResponse::IsSuccessful() && data && data->user; }
};
DERIVED_RECORD(LoginResponse, ApiResponse, data)

struct RefreshTokenResponseData {
    std::string accessToken;
    std::string refreshToken;
};
RECORD(RefreshTokenResponseData, accessToken, refreshToken)

/// The tokens come inside `data` or beside it.
struct RefreshTokenResponse : ApiResponse {
    RefreshTokenResponseData data;
    std::string accessToken;
    std::string refreshToken;

    std::string ResolvedAccessToken() const { return FirstNotEmpty({data.accessToken, accessToken}); }
    std::string ResolvedRefreshToken() const { return FirstNotEmpty({data.refreshToken, refreshToken}); }
    // A 200 without an access token in either place is a failure. The refresh token is not
    // checked, so it may be empty even after a success.
    bool IsSuccessful() const override { return ApiResponse::IsSuccessful() && !ResolvedAccessToken().empty(); }
};
DERIVED_RECORD(RefreshTokenResponse, ApiResponse, data, accessToken, refreshToken)

} // namespace Platform::Core
