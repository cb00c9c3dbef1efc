#pragma once

#include "core/services/Singleton.h"
#include "core/services/auth/IUserSession.h"

namespace Platform::Core {

/// Holds the signed-in player for the whole process. Only the refresh token and its cookie name outlive it, in the
/// credential store.
class UserSession final : public Singleton<UserSession>, public IUserSession {
public:
    /// With the new token, after a refresh; not after a sign-in.
    static inline Event<std::string> OnAccessTokenUpdated;
    static inline Event<std::string> OnPreferredMusicChanged;
    /// `UserId` was just set from a sign-in or a profile: the moment to sync the player's own theme.
    static inline Event<> OnUserIdentified;
    /// After `SetAvatar` and a successful `FetchUserMe`: the lobby's user panel and a showing profile panel redraw.
    static inline Event<> OnProfileChanged;
    /// At the end of `Clear`: whatever else the process keeps of the player who has left goes with them.
    static inline Event<> OnSignedOut;

    /// Names the credential store's entry.
    static std::string GetEnvironmentKey();
    /// Reads the "exp" claim without checking the signature. Nothing when it cannot be read.
    static std::optional<TimePoint> ParseJwtExpiryUtc(std::string_view token);

    void SetFromLogin(const LoginResponseData& data) override;
    void SetFromUserMe(const std::optional<UserMeData>& data) override;
    void UpdateTokens(const std::string& accessToken, const std::string& refreshToken) override;
    bool IsAccessTokenExpiredOrNearExpiry(int bufferSeconds = 30) const override;
    bool HasSavedRefreshSession() override { return !GetSavedRefreshToken().empty(); }
    void SetAvatar(int avatarId, const std::string& avatar = {}) override;
    void SetPreferredMusic(const std::string& musicId) override;
    void Clear() override;
    void ClearPersistedAuthToken() override;
    void FetchUserMe(Owner owner = {}, std::function<void()> onComplete = {}) override;

    std::optional<TimePoint> TokenExpiresAtUtc() const { return state.tokenExpiresAtUtc; }
    const std::string& RefreshCookieName() const { return state.refreshCookieName; }
    void SetLevel(int level) { state.level.level = level; }
    void UpdateBalance(double balance, double bonusBalance);

    /// From memory, else from the credential store; empty when there is none.
    std::string GetSavedRefreshToken();
    std::string GetSavedRefreshCookieName();
    void UpdateRefreshCookieName(const std::string& name);

    /// Changes with every `Clear`, so that an answer can tell that it was meant for a player who has left.
    static unsigned Generation();

private:
    void SetAccessToken(const std::string& token);
    void SetRefreshToken(const std::string& token);
    void ApplyAccount(const AccountData& account);
};

} // namespace Platform::Core
