#pragma once

#include "core/services/api/AccountRecords.h"

namespace Platform::Core {

/// The signed-in player as the rest of the platform sees it. Everything is empty while nobody is signed in.
class IUserSession {
public:
    const std::string& Token() const { return state.token; }
    const std::string& RefreshToken() const { return state.refreshToken; }
    bool IsAuthenticated() const { return !state.token.empty(); }
    const std::string& UserId() const { return state.userId; }
    const std::string& Name() const { return state.name; }
    const std::string& Username() const { return state.username; }
    double Balance() const { return state.balance; }
    double BonusBalance() const { return state.bonusBalance; }
    /// What the screens show as the player's balance.
    double TotalBalance() const { return state.balance + state.bonusBalance; }
    int Level() const { return state.level.level; }
    const std::string& LevelTier() const { return state.level.tier; }
    int CurrentXp() const { return state.level.currentXp; }
    int XpToNextLevel() const { return state.level.xpToNextLevel; }
    /// A fraction, despite its name.
    float LevelProgressPercent() const { return XpToNextLevel() > 0 ? float(CurrentXp()) / float(XpToNextLevel()) : 0; }
    const std::string& Avatar() const { return state.avatar; }
    int AvatarId() const { return state.avatarId; }
    const std::string& ReferralCode() const { return state.referralCode; }
    std::string PreferredMusic() const { return state.preferredMusic.value_or(""); }

    /// An answer without a user changes nothing.
    virtual void SetFromLogin(const LoginResponseData& data) = 0;
    virtual void SetFromUserMe(const std::optional<UserMeData>& data) = 0;
    /// An empty token leaves the present one.
    virtual void UpdateTokens(const std::string& accessToken, const std::string& refreshToken) = 0;
    /// True without a token; false for a token whose expiry cannot be read.
    virtual bool IsAccessTokenExpiredOrNearExpiry(int bufferSeconds = 30) const = 0;
    /// Whether a refresh token is in memory or in the credential store.
    virtual bool HasSavedRefreshSession() = 0;
    /// An empty name leaves the present one.
    virtual void SetAvatar(int avatarId, const std::string& avatar = {}) = 0;
    virtual void SetPreferredMusic(const std::string& musicId) = 0;
    /// Signs out: forgets the player and the saved refresh token, and closes the realtime link.
    virtual void Clear() = 0;
    virtual void ClearPersistedAuthToken() = 0;
    /// Asks the server for the profile. `onComplete` runs once whatever the outcome, unless `owner` is gone.
    virtual void FetchUserMe(Owner owner = {}, std::function<void()> onComplete = {}) = 0;

protected:
    ~IUserSession() = default;

    struct State {
        std::string token;
        std::string refreshToken;
        std::string refreshCookieName;
        std::optional<TimePoint> tokenExpiresAtUtc;
        std::string userId;
        std::string name;
        std::string username;
        double balance = 0;
        double bonusBalance = 0;
        LevelInfo level;
        std::string avatar;
        int avatarId = 0;
        std::string referralCode;
        std::optional<std::string> preferredMusic;
    };
    State state;
};

} // namespace Platform::Core
